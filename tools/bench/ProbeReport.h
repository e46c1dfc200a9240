#pragma once

#include <cstdio>

namespace brisklane::tools {

/// Tells the benchmark that this process has reached what it was started for, and waits while that is measured.
inline void ReportToBench(double value = 0) {
    std::printf("%f\n", value);
    std::fflush(stdout);
    static_cast<void>(std::getchar());
}

} // namespace brisklane::tools
