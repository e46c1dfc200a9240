#include "tools/bench/Areas.h"

namespace brisklane::tools {

std::span<const BenchStep> Areas() {
    static constexpr BenchStep areas[] = {
        {"core", MeasureCore},
        {"rendering", MeasureRendering},
    };
    return areas;
}

std::span<const BenchStep> Probes() {
    static constexpr BenchStep probes[] = {
        {"first-frame", ProbeFirstFrame},
    };
    return probes;
}

} // namespace brisklane::tools
