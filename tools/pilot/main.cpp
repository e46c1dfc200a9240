/*
 * Runs the pilot from the command line: it parses the options, plays random moves, wins and a
 * wanted loss in that order, and prints a summary. While the game runs, a log sink passes on what
 * is worse than information and counts the exceptions. That count alone decides the exit code.
 */
#include "tools/pilot/Pilot.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

using namespace brisklane;
using namespace brisklane::tools;

struct Orders {
    int randomFrames = 0;
    int levels = 0;
    std::string lose;
    bool reportsProgress = false;
};

// Without any orders this still goes to the menu, since WinLevels starts there even for a count of
// 0. The application is declared before the pilot, which keeps a reference to it and so has to be
// destroyed first.
void Fly(const desktop::Options& gameOptions, const PilotOptions& pilotOptions, const Orders& orders) {
    desktop::DesktopApplication application(gameOptions);
    application.LoadScene();
    Pilot pilot(application, pilotOptions);
    const PilotRecord& record = pilot.Record();
    if (orders.reportsProgress)
        pilot.OnFrame.Subscribe([&] {
            fmt::print("frame {} won {}\n", record.frames, record.wins);
            // Output to a pipe is buffered in blocks; flushing lets a reader follow each frame as
            // it happens.
            std::fflush(stdout);
        });

    pilot.PlayRandomly(orders.randomFrames);
    pilot.WinLevels(orders.levels);
    // The command line admits only "hit" and "stain", so whatever is not the one is the other.
    if (!orders.lose.empty())
        pilot.Lose(orders.lose == "hit" ? LossKind::Hit : LossKind::Stain);

    fmt::print("Won {} and lost {} in {} frames. Seconds for each garment: {:.0f}\n", record.wins, record.losses,
               record.frames, fmt::join(record.ironingSeconds, " "));
}

} // namespace

int main(int argc, char** argv) {
    desktop::Options gameOptions{.headless = true};
    PilotOptions pilotOptions;
    Orders orders;
    std::string shotsFolder;

    CLI::App commandLine("Plays Brisklane without a display, through pointer events alone.", "brisklane-pilot");
    gameOptions.AddTo(commandLine);
    commandLine.add_option("--random", orders.randomFrames, "First play at random, with interruptions, for this long")
        ->type_name("FRAMES")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--levels", orders.levels, "Win this many levels, from the stored progress")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--lose", orders.lose, "Then play on until a level is lost this way")
        ->check(CLI::IsMember({"hit", "stain"}));
    commandLine.add_option("--seed", pilotOptions.seed, "The seed of the game and of the random play [0]")
        ->type_name("N");
    commandLine.add_option("--shots", shotsFolder, "Save a picture of each state and screen met")->type_name("DIR");
    commandLine.add_flag("--progress", orders.reportsProgress, "Print a line after each frame");
    CLI11_PARSE(commandLine, argc, argv);
    // Copied after parsing, when the value is final, so that one seed governs both the game and
    // the pilot.
    gameOptions.seed = pilotOptions.seed;
    pilotOptions.shotsFolder = shotsFolder;

    int unexpectedErrors = 0;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        unexpectedErrors += level == LogLevel::Exception;
        if (level != LogLevel::Info)
            fmt::print(stderr, "{}: {}\n", EnumName(level), message);
    });
    Guarded([&] { Fly(gameOptions, pilotOptions, orders); });
    // The sink refers to a local variable, so it is taken out before main returns. By then Fly has
    // destroyed the application, and messages from its shutdown have been counted too.
    Log::SetSink({});
    return unexpectedErrors == 0 ? 0 : 1;
}
