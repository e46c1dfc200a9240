#pragma once

#include "engine/app/Runtime.h"
#include "engine/render/Display.h"
#include "tools/bench/ProbeReport.h"
#include "tools/bench/Samples.h"
#include "tools/bench/allocations/Allocations.h"

namespace brisklane::tools {

/// What a figure is compared with.
struct Baseline {
    std::string name;
    double value;
    std::string unit;
};

/// A fresh process when it called `ReportToBench`.
struct ProbeResult {
    double millisecondsSinceLaunch = 0;
    double peakMegabytes = 0;
    double reportedValue = 0;
};

/// What the areas measure, and the probes and baselines with them.
struct BenchSettings {
    int width = 540;
    int height = 960;
    /// Counted from 0, as the stored progress counts. That of the game's figures: it has moving hazards and a staining
    /// object.
    int level = 16;
};

/// Gives the areas their baselines, and prints their figures.
class Bench {
public:
    explicit Bench(BenchSettings settings = {});
    Bench(const Bench&) = delete;
    ~Bench();

    /// Each is measured when an area first asks for it, so that it meets the same load as the area's figures.
    [[nodiscard]] Baseline ReferenceFrame();
    [[nodiscard]] Baseline EmptyWindowTime();
    [[nodiscard]] Baseline EmptyWindowMemory();

    /// A figure in the baseline's unit, which should be at most `limit` times the baseline.
    void Report(std::string_view figure, double value, const Baseline& baseline, std::optional<double> limit = {});
    /// A figure that stands by itself, such as a count.
    void ReportPlain(std::string_view figure, double value, std::string_view unit, std::optional<double> limit = {});

    /// The medians of fresh processes that each run the probe of that name, with these settings.
    [[nodiscard]] ProbeResult RunProbe(std::string_view name, int runs = 5) const;

    [[nodiscard]] const BenchSettings& Settings() const { return settings; }
    /// For a run on the virtual clock, with a fixed seed and a data folder that goes with the bench.
    [[nodiscard]] RuntimeOptions Options() const;
    /// A window of the settings' size.
    [[nodiscard]] DisplayOptions Window() const { return {.width = settings.width, .height = settings.height}; }

    void BeginArea(std::string_view name);
    [[nodiscard]] int MissedLimits() const { return missedLimits; }

private:
    const ProbeResult& EmptyWindow();
    std::string Verdict(double value, std::optional<double> limit);
    [[nodiscard]] ProbeResult RunBaseline(std::string_view what, int runs) const;

    BenchSettings settings;
    std::filesystem::path dataFolder;
    std::optional<double> referenceFrame;
    std::optional<ProbeResult> emptyWindow;
    int missedLimits = 0;
};

} // namespace brisklane::tools
