#pragma once

#include "tools/bench/Bench.h"

#include <span>

namespace brisklane::tools {

struct BenchStep {
    std::string_view name;
    void (*run)(Bench& bench);
};

/// Each measures and reports the figures of one subject, and has a file of its own.
[[nodiscard]] std::span<const BenchStep> Areas();
/// Each runs in a fresh process for `Bench::RunProbe`, and calls `ReportToBench` once.
[[nodiscard]] std::span<const BenchStep> Probes();

void MeasureCore(Bench& bench);
void MeasureRendering(Bench& bench);
void ProbeFirstFrame(Bench& bench);

void MeasureMask(Bench& bench);
void MeasureGame(Bench& bench);
void MeasureGrowth(Bench& bench);
void ProbeSplash(Bench& bench);
void ProbeLevel(Bench& bench);

void MeasureMinimised(Bench& bench);
void ProbeMinimised(Bench& bench);

} // namespace brisklane::tools
