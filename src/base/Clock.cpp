#include "base/Clock.h"

#include <atomic>
#include <chrono>

namespace brisklane::base::Clock {
namespace {

std::atomic<bool> isVirtual{false};
std::atomic<std::int64_t> virtualStartTicks{0};
std::atomic<double> virtualSeconds{0};

} // namespace

double Seconds() {
    if (isVirtual)
        return virtualSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime UtcNow() {
    if (isVirtual)
        return DateTime(virtualStartTicks, DateTimeKind::Utc) + TimeSpan::FromSeconds(virtualSeconds);
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

bool IsVirtual() {
    return isVirtual;
}

void UseVirtual(DateTime utcStart) {
    virtualStartTicks = utcStart.Ticks();
    virtualSeconds = 0;
    isVirtual = true;
}

void UseReal() {
    isVirtual = false;
}

void Advance(double seconds) {
    virtualSeconds += seconds;
}

} // namespace brisklane::base::Clock
