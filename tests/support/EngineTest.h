#pragma once

#include "base/Task.h"
#include "engine/app/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace brisklane::tests {

/// A fresh world for each test: an empty scene and data folder, the virtual clock, a fixed seed, the shipped content
/// and no display. An error that reaches the log unhandled fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest() { StartRuntime(); }

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until the condition holds; false if it does not within that much time. On the real clock the frames come
    /// at about the target frame rate.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 30);

    /// Steps until the task ends, and gives its value or raises its error.
    template <class T>
    T Await(Task<T> task, double maxSeconds = 30) {
        static_cast<void>(StepUntil([&] { return task.IsCompleted(); }, maxSeconds));
        return task.Result();
    }

    /// Ends the run and begins another on the same folders.
    void Restart();
    void StopRuntime() { runtime.reset(); }
    void StartRuntime();

    /// Adds a content file, named with its extension, that hides any shipped one.
    void WriteContent(const std::string& file, std::string_view bytes) const;
    [[nodiscard]] std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    [[nodiscard]] std::filesystem::path ContentFolder() const { return folder.Path() / "content"; }

    LogCapture log;
    TempFolder folder;
    std::optional<Runtime> runtime;
};

} // namespace brisklane::tests
