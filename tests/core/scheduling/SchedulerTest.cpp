/*
 * Steps the engine frame by frame and counts callbacks to fix when scheduled work runs. Steps last
 * a sixtieth of a second, so delays translate into frame counts. Pausing, rescheduling, failures
 * and calls from other threads are checked against the same counter.
 */
#include "core/scheduling/Scheduler.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace brisklane::core {
namespace {

struct SchedulerTest : tests::EngineTest {
    /// Not the one of `Instance`.
    Scheduler& scheduler = SceneObject::Create("Own").AddComponent<Scheduler>();
    int calls = 0;
    // Stored once because pausing and unscheduling find a schedule by its target and callback.
    const Action<> count = [this] { ++calls; };
};

TEST_F(SchedulerTest, AOneShotFiresOnceOnTheFrameThatReachesItsDelay) {
    const auto task = scheduler.CallMethodWithDelay(this, count, 1);
    // Without a target nothing is scheduled, or this would have fired within the 59 frames.
    scheduler.CallMethodWithDelay(nullptr, count, 0);
    Step(59);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(task->GetRemainingTime(), 1 / 60.0f, 1e-4);
    Step();
    EXPECT_EQ(calls, 1);
    Step(130);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, OnlyUnscaledTasksRunWhileTimeStands) {
    Time::SetScale(0);
    scheduler.CallMethodWithDelay(
        this, [this] { calls += 10; }, 0.5f);
    scheduler.CallMethodWithDelay(this, count, 0.5f, true);
    Step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ALongFrameIsCaughtUpOnceAFrame) {
    scheduler.ScheduleMethod(this, count, 0.1f);
    // The frame spans three periods of 0.1 but runs one call; the next frames make up the other
    // two. At about 0.37 seconds a fourth isn't due yet.
    FrameLoop::Run(0.32f);
    EXPECT_EQ(calls, 1);
    Step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, SchedulingAgainRestartsAndPausingKeepsTheTime) {
    scheduler.ScheduleMethod(this, count, 1);
    Step(50);
    scheduler.ScheduleMethod(this, count, 2);
    EXPECT_EQ(log.Contains(" from: 1 to: 2"), IsDebugBuild);
    Step(100);
    scheduler.PauseAllMethodForTarget(this);
    Step(100);
    EXPECT_EQ(calls, 0);
    scheduler.UnpauseMethod(this, count);
    // 100 + 21 frames pass the 120 of the new delay. Neither the 50 before rescheduling nor the
    // 100 paused ones count.
    Step(21);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, UnschedulingAndSchedulingInOneFrameKeepsTheNewSchedule) {
    scheduler.ScheduleMethod(this, count);
    Step();
    scheduler.UnscheduleMethod(this, count);
    // The pending removal must not take this new schedule with it, or the count would stop at 1.
    scheduler.ScheduleMethod(this, count);
    Step(2);
    scheduler.UnscheduleAllMethodForTarget(this);
    Step();
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, AFailingCallbackIsLoggedOnceAndWhatItScheduledWaitsAFrame) {
    const auto failing = [this] {
        scheduler.CallMethodWithDelay(this, count, 0);
        throw Error("burnt");
    };
    scheduler.CallMethodWithDelay(this, failing, 0);
    scheduler.CallMethodWithDelay(this, count, 0);
    Step();
    // The failure doesn't keep the next task from running, and the call scheduled inside it waits
    // for the following frame.
    EXPECT_EQ(calls, 1);
    Step(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.TakeExceptions().size(), 1u);
}

TEST_F(SchedulerTest, WorkFromManyThreadsRunsOnTheMainThread) {
    std::atomic<int> running = 4;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            // Its address serves as the target, so the threads don't disturb each other. It is
            // unscheduled at the end of a round, before it can go out of scope.
            const Action<> idle = [] {};
            for (int round = 0; round < 100; ++round) {
                scheduler.CallMethodWithDelay(
                    this, [this] { calls += MainThread::IsCurrent(); }, 0);
                scheduler.ScheduleMethod(&idle, idle);
                scheduler.PauseMethod(&idle, idle);
                scheduler.UnscheduleAllMethodForTarget(&idle);
            }
            --running;
        });
    while (running > 0)
        Step();
    // Picks up calls queued after the loop's last frame. Four threads of 100 rounds give 400,
    // provided each call ran on the main thread.
    Step();
    EXPECT_EQ(calls, 400);
}

} // namespace
} // namespace brisklane::core
