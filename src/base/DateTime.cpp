#include "base/DateTime.h"

#include "base/Clock.h"
#include "base/Errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace brisklane::base {
namespace {

constexpr int KindShift = 62;
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;
constexpr std::int64_t EpochDays = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay;

std::int64_t ZoneOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - DateTime::UnixEpoch().Ticks()) / TimeSpan::TicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0;
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

std::chrono::year_month_day CivilDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

/// Walks a date text; after the first mismatch it stays failed.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    bool Accept(char expected) {
        const bool matches = rest.starts_with(expected);
        rest.remove_prefix(matches ? 1 : 0);
        return matches;
    }
    [[nodiscard]] bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
    int Digits(int count, int max) {
        int value = 0;
        for (; count > 0 && AtDigit(); --count, rest.remove_prefix(1))
            value = value * 10 + (rest[0] - '0');
        failed |= count > 0 || value > max;
        return value;
    }
    int DigitsAfter(char separator, int max) {
        failed |= !Accept(separator);
        return Digits(2, max);
    }
};

} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::int64_t days = std::chrono::sys_days(CivilDay(year, month, day)).time_since_epoch().count() + EpochDays;
    return DateTime((((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond, kind);
}

DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

std::int64_t DateTime::ToBinary() const {
    const auto stored = static_cast<std::uint64_t>(kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks);
    return static_cast<std::int64_t>(stored | static_cast<std::uint64_t>(kind) << KindShift);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto stored = static_cast<std::int64_t>(bits & TicksMask);
    if (stored > MaxTicks)
        throw ArgumentError("The number is not a stored date.", "binary");
    if (binary < 0)
        return DateTime(stored, DateTimeKind::Utc).ToLocalTime();
    return DateTime(stored, static_cast<DateTimeKind>(bits >> KindShift));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const auto parsed = Parse(text);
    if (!parsed || !parsed->zoneOffset)
        return parsed ? std::optional(DateTime(parsed->clock)) : std::nullopt;
    return DateTime(parsed->clock - *parsed->zoneOffset, DateTimeKind::Utc).ToLocalTime();
}

std::optional<DateTime> DateTime::TryParseInstant(std::string_view text) {
    const auto parsed = Parse(text);
    if (!parsed || !parsed->zoneOffset)
        return parsed ? std::optional(DateTime(parsed->clock)) : std::nullopt;
    const std::int64_t utc = parsed->clock - *parsed->zoneOffset;
    return utc >= 0 && utc <= MaxTicks ? std::optional(DateTime(utc, DateTimeKind::Utc)) : std::nullopt;
}

auto DateTime::Parse(std::string_view text) -> std::optional<Parsed> {
    Scanner scanner{text};
    const int year = scanner.Digits(4, 9999);
    const int month = scanner.DigitsAfter('-', 12);
    const int day = scanner.DigitsAfter('-', 31);
    if (scanner.failed || year == 0 || !CivilDay(year, month, day).ok())
        return std::nullopt;

    Parsed parsed{FromCivil(year, month, day).ticks};
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        const int hour = scanner.Digits(2, 23);
        const int minute = scanner.DigitsAfter(':', 59);
        parsed.clock = FromCivil(year, month, day, hour, minute, scanner.DigitsAfter(':', 59)).ticks;
        if (scanner.Accept('.'))
            for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; scanner.AtDigit(); unit /= 10)
                parsed.clock += unit * scanner.Digits(1, 9);
    }
    if (scanner.Accept('Z')) {
        parsed.zoneOffset = 0;
    } else if (const bool ahead = scanner.Accept('+'); ahead || scanner.Accept('-')) {
        const int hours = scanner.Digits(2, 14);
        const int minutes = hours * 60 + scanner.DigitsAfter(':', 59);
        parsed.zoneOffset = (ahead ? 60 : -60) * minutes * TimeSpan::TicksPerSecond;
    }
    return scanner.failed || !scanner.rest.empty() ? std::nullopt : std::optional(parsed);
}

std::string DateTime::ToInstantString() const {
    constexpr std::string_view Pattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
    return kind == DateTimeKind::Unspecified ? ToString(Pattern) : ToUniversalTime().ToString(Pattern) + "Z";
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::chrono::year_month_day civil(
        std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - EpochDays)));
    const std::int64_t second = ticks % TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond;
    std::string text;
    while (!pattern.empty()) {
        const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        const auto append = [&](std::int64_t value) { text += fmt::format("{:0{}}", value, run); };
        switch (pattern[0]) {
        case 'y': append(static_cast<int>(civil.year())); break;
        case 'M': append(static_cast<unsigned>(civil.month())); break;
        case 'd': append(static_cast<unsigned>(civil.day())); break;
        case 'H': append(second / 3600); break;
        case 'm': append(second / 60 % 60); break;
        case 's': append(second % 60); break;
        case 'f': text += fmt::format("{:07}", ticks % TimeSpan::TicksPerSecond).substr(0, run); break;
        default: text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc)
        return *this;
    // The offset belongs to the UTC instant, which a first guess gets near enough.
    return DateTime(ClampTicks(ticks - ZoneOffsetAt(ticks - ZoneOffsetAt(ticks))), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : DateTime(ClampTicks(ticks + ZoneOffsetAt(ticks)), DateTimeKind::Local);
}

} // namespace brisklane::base
