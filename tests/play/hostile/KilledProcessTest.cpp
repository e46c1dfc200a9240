#include "engine/math/Random.h"
#include "game/data/PlayerDataService.h"
#include "tests/play/support/PlayTest.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>

namespace brisklane::game {
namespace {

using KilledProcessTest = tests::PlayTest;

/// Runs the pilot's own program and kills it at some point after that frame. Returns the levels that it had won.
int KillPilotAfter(int lastFrame, const desktop::Options& options) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brisklane-pilot");
    const std::string command = fmt::format("echo $$; exec '{}' --data-dir '{}' --services {} --levels 99 --progress",
                                            program.string(), options.dataFolder.string(), options.servicesUrl);
    FILE* output = popen(command.c_str(), "r");
    int process = 0, frame = 0, wins = 0;
    if (!output || std::fscanf(output, "%d", &process) != 1)
        throw IoError("The pilot cannot be started.");
    while (std::fscanf(output, " frame %d won %d", &frame, &wins) == 2)
        if (frame == lastFrame)
            kill(process, SIGKILL);
    const int status = pclose(output);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself, at frame " << frame;
    return wins;
}

// How recent the kept progress is, is a matter of real time: `scripts/soak kills` checks that.
TEST_F(KilledProcessTest, TheGameStartsAgainWithAllTheProgressOfEarlierRuns) {
    StorePreferences(R"({"module_index": 1})");
    RandomStream random(1);
    int kept = 1;
    // From the first start-up, in which all files are made, to beyond the end of a level.
    for (const int latest : {2, 10, 100, 1000, 4000}) {
        const int frame = random.Range(latest * 3 / 4, latest);
        SCOPED_TRACE(fmt::format("killed after frame {}", frame));
        // It may have won one more in the frame that it did not live to report.
        const int atMost = kept + KillPilotAfter(frame, options) + 1;

        StartToMenu();
        const int found = Hub().PlayerDataService().ModuleIndex();
        Stop();
        EXPECT_GE(found, kept);
        EXPECT_LE(found, atMost);
        EXPECT_FALSE(log.Contains("damaged"));
        kept = found;
    }
}

} // namespace
} // namespace brisklane::game
