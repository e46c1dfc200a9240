/*
 * Starts, steps and restarts the runtime that a test works in. Lengths of time are turned into
 * frames at the target rate, and waiting steps the world between looks at a condition. The folders
 * belong to the fixture and not to the runtime, so what was written there is still present after
 * Restart.
 */
#include "tests/support/EngineTest.h"

#include "base/Clock.h"

#include <cmath>
#include <fstream>
#include <thread>

namespace brisklane::tests {

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        runtime->Step();
}

void EngineTest::StepSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds * Application::TargetFrameRate())));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    if (!Clock::IsVirtual()) {
        const double end = Clock::Seconds() + maxSeconds;
        const auto frame = std::chrono::duration<double>(1.0 / Application::TargetFrameRate());
        for (; !condition(); Step()) {
            if (Clock::Seconds() > end)
                return false;
            // Stepping does not move the real clock on, so the loop sleeps about a frame's length
            // between steps.
            std::this_thread::sleep_for(frame);
        }
        return true;
    }
    // The condition is tested before each step and once after the last: a limit of 2 frames gives
    // up to 2 steps and 3 tests, a limit of 0 one test and no step.
    for (long frames = std::lround(maxSeconds * Application::TargetFrameRate()); !condition(); Step())
        if (frames-- == 0)
            return false;
    return true;
}

void EngineTest::Restart() {
    StopRuntime();
    StartRuntime();
}

void EngineTest::StartRuntime() {
    runtime.emplace(RuntimeOptions{
        .dataFolder = DataFolder(), .extraContentRoots = {ContentFolder()}, .virtualClock = true, .seed = 1});
}

void EngineTest::WriteContent(const std::string& file, std::string_view bytes) const {
    const auto path = ContentFolder() / file;
    create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace brisklane::tests
