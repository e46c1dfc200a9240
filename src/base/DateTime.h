#pragma once

#include "base/Namespace.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisklane::base {

/// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * TicksPerSecond + (seconds < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    [[nodiscard]] constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date as ticks since 0001-01-01 and a kind. Comparison and subtraction look at the ticks alone.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(ticks), kind(kind) {}

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, DateTimeKind::Utc); }
    static DateTime UtcNow();
    static DateTime Now();

    /// The stored form: the kind in the two top bits, and a local date as its UTC instant.
    [[nodiscard]] std::int64_t ToBinary() const;
    /// Raises `ArgumentError` for a number that is no date.
    static DateTime FromBinary(std::int64_t binary);
    /// Reads "yyyy-MM-dd[THH:mm:ss[.fffffff]][Z|+hh:mm]". A text with a zone gives local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads what `TryParse` reads, but a text with a zone gives its UTC instant, which a local time cannot always
    /// name: an hour that the clock repeats, or a date near either end of the range. Nothing for an instant out of
    /// range.
    static std::optional<DateTime> TryParseInstant(std::string_view text);
    /// "yyyy-MM-ddTHH:mm:ss.fffffff", with the UTC instant and "Z" unless the kind is unspecified; what JSON keeps.
    [[nodiscard]] std::string ToInstantString() const;
    /// Replaces yyyy, MM, dd, HH, mm, ss and runs of f; any other character stands for itself.
    [[nodiscard]] std::string ToString(std::string_view pattern = "yyyy-MM-ddTHH:mm:ss") const;

    [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks; }
    [[nodiscard]] constexpr DateTimeKind Kind() const { return kind; }
    /// Midnight of the same day.
    [[nodiscard]] constexpr DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }
    /// An unspecified date counts as local here and as UTC in `ToLocalTime`.
    [[nodiscard]] DateTime ToUniversalTime() const;
    [[nodiscard]] DateTime ToLocalTime() const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks, kind); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.ticks, kind); }
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    /// A text's clock time in ticks, and the offset of its zone if it names one.
    struct Parsed {
        std::int64_t clock = 0;
        std::optional<std::int64_t> zoneOffset;
    };
    static std::optional<Parsed> Parse(std::string_view text);

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace brisklane::base
