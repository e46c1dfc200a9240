#pragma once

#include "base/DateTime.h"
#include "base/Global.h"

namespace brisklane::core {

/// The local wall clock in seconds. A change of the device's clock shows in it.
class SystemTime {
public:
    /// Since the year 1.
    static double Time() { return Global<SystemTime>().timeAtLaunch + TimeSinceLaunch(); }
    /// Since this class was first used.
    static double TimeSinceLaunch() {
        const double launch = Global<SystemTime>().timeAtLaunch;
        return Now() - launch;
    }

private:
    static double Now() { return TimeSpan{DateTime::Now().Ticks()}.TotalSeconds(); }

    double timeAtLaunch = Now();
};

} // namespace brisklane::core
