/*
 * Lists the areas and probes of the bench as tables that pair a name with its function.
 */
#include "tools/bench/Areas.h"

namespace brisklane::tools {

std::span<const BenchStep> Areas() {
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr BenchStep areas[] = {
        {"core", MeasureCore}, {"rendering", MeasureRendering}, {"mask", MeasureMask},
        {"game", MeasureGame}, {"growth", MeasureGrowth},       {"minimised", MeasureMinimised},
    };
    return areas;
}

std::span<const BenchStep> Probes() {
    static constexpr BenchStep probes[] = {
        {"first-frame", ProbeFirstFrame},
        {"splash", ProbeSplash},
        {"level", ProbeLevel},
        {"minimised", ProbeMinimised},
    };
    return probes;
}

} // namespace brisklane::tools
