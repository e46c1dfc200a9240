#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace brisklane::tests {

/// Makes the process's local zone the given one, a POSIX zone rule, for the object's life. A rule needs no zone
/// database, so a machine without one runs the same test.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) {
        if (const char* old = std::getenv("TZ"))
            previous = old;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous;
};

/// Zones whose clocks change, and the two that lie furthest from UTC, where a date near the range's ends has no local
/// time.
namespace zones {
inline constexpr auto NewYork = "EST5EDT,M3.2.0,M11.1.0";
inline constexpr auto Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr auto Kiritimati = "<+14>-14";
inline constexpr auto Tokyo = "JST-9";
} // namespace zones

} // namespace brisklane::tests
