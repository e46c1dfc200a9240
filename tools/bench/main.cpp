/*
 * Reads the command line, then either runs one probe or runs the chosen areas in turn against a
 * single `Bench`. That bench keeps the baselines and the number of missed limits across the areas.
 * Areas and probes are both looked up by name in tables of `BenchStep`.
 */
#include "desktop/Options.h"
#include "tools/bench/Areas.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace brisklane::tools {
namespace {

std::vector<std::string> NamesOf(std::span<const BenchStep> steps) {
    std::vector<std::string> names;
    for (const BenchStep& step : steps)
        names.emplace_back(step.name);
    return names;
}

int Run(int argc, char** argv) {
    // Starts with all the names, which stay if the command line gives none.
    std::vector<std::string> areas = NamesOf(Areas());
    std::string probe;
    bool inWindow = false;
    bool strict = false;
    BenchSettings settings;
    desktop::Options window;
    CLI::App options("Prints each performance figure beside its baseline from the same run.", "brisklane-bench");
    options.add_option("areas", areas, "Only these areas")->check(CLI::IsMember(NamesOf(Areas())));
    window.AddSizeTo(options);
    options.add_option("--level", settings.level, "The level that the game's figures play, counted from 0")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    options.add_flag("--window", inWindow, "Draw in real windows, which adds the cost of showing each frame");
    options.add_flag("--strict", strict, "Fail when a figure is over its limit");
    // The empty group hides the option from the help, as it is meant for the processes that the
    // bench starts itself.
    options.add_option("--probe", probe)->check(CLI::IsMember(NamesOf(Probes())))->group("");
    // Returns from `Run` on a bad argument or a request for help, so nothing is measured then.
    CLI11_PARSE(options, argc, argv);
    settings.width = window.width;
    settings.height = window.height;

    Bench bench(settings);
    if (!probe.empty()) {
        // The name was checked against the same table while parsing, so the search finds it. A
        // probe returns before the video driver is set, and uses what it inherits from the
        // environment.
        std::ranges::find(Probes(), probe, &BenchStep::name)->run(bench);
        return EXIT_SUCCESS;
    }

    // Through the environment, so that the baselines and the probes follow.
    if (!inWindow)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (IsDebugBuild)
        fmt::print("This is a debug build; only the figures of a release build count.\n");
    fmt::print("At {}x{}, on level {}\n", settings.width, settings.height, settings.level);
    for (const std::string& area : areas) {
        bench.BeginArea(area);
        std::ranges::find(Areas(), area, &BenchStep::name)->run(bench);
    }
    // Without `--strict`, a missed limit does not change the exit code.
    return strict && bench.MissedLimits() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace
} // namespace brisklane::tools

int main(int argc, char** argv) {
    try {
        return brisklane::tools::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brisklane-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
