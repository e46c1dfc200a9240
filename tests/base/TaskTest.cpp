/*
 * Runs coroutines on the engine's frames, which the tests advance by hand, and checks when a task
 * completes, fails, is cancelled or is freed. The coroutines at the top suspend on a task or a
 * delay and leave their traces in variables of the test. The expected times rest on frames of a
 * sixtieth of a second.
 */
#include "base/Task.h"

#include "tests/support/EngineTest.h"

namespace brisklane::tests {
namespace {

using TaskTest = EngineTest;

Task<int> Doubled(Task<int> input, bool& resumedOnMainThread) {
    const int value = co_await input;
    resumedOnMainThread = MainThread::IsCurrent();
    co_return 2 * value;
}

Task<> FailAfter(int milliseconds, std::string message) {
    co_await Delay(milliseconds);
    throw Error(message);
}

Task<> Hold(std::shared_ptr<int> resource, Task<> wait) {
    try {
        // The cancellation is swallowed so that the increment below would betray any resumption,
        // even one that only cancels the wait.
        co_await wait;
    } catch (const CancelledError&) {
    }
    ++*resource;
}

struct Waiter : Trackable {
    Task<> CountLater(int& count) {
        co_await Delay(100);
        ++count;
    }
};

TEST_F(TaskTest, AWorkersResultOrErrorArrivesOnTheMainThreadInTheNextFrame) {
    bool onMainThread = false;
    // The worker yields 21 only off the main thread and 0 on it, so 42 also proves where the
    // lambda ran.
    const auto task = Doubled(RunOnWorker([] { return MainThread::IsCurrent() ? 0 : 21; }), onMainThread);
    Step();
    EXPECT_EQ(task.Result(), 42);
    EXPECT_TRUE(onMainThread);
    EXPECT_THROW(Await(RunOnWorker([] { throw IoError("disk"); })), IoError);
}

TEST_F(TaskTest, OnlyTheFirstResultOfASourceCounts) {
    const TaskCompletionSource<int> source;
    // Asking a pending task for its result throws; it does not wait.
    EXPECT_THROW(source.GetTask().Result(), InvalidOperationError);
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCancelled());
    EXPECT_EQ(source.GetTask().Result(), 1);
}

TEST_F(TaskTest, ADelayEndsOnTimeOrWithTheTimeOutOfALinkedToken) {
    const CancellationSource parent;
    const CancellationSource linked(parent.Token());
    parent.CancelAfter(500);
    const Task<> shorter = Delay(250, linked.Token());
    const Task<> longer = Delay(1000, linked.Token());
    // Fourteen frames are about 233 ms, the fifteenth makes 250. Fifteen more reach the 500 ms at
    // which the parent cancels, and the linked token ends the longer delay with it.
    Step(14);
    EXPECT_FALSE(shorter.IsCompleted());
    Step();
    EXPECT_EQ(shorter.Status(), TaskStatus::Succeeded);
    Step(15);
    EXPECT_EQ(longer.Status(), TaskStatus::Cancelled);
    // A token that is already cancelled ends a new delay at once, without a frame.
    EXPECT_EQ(Delay(1, linked.Token()).Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndKeepsTheFailuresInListOrder) {
    const Task<> slow = Delay(900);
    try {
        // "second" fails earlier in time but stands later in the list, so index 0 tells list order
        // from time order. The slow task shows that the error is held back until 900 ms although
        // both failures are known by 200.
        Await(WhenAll<void>({FailAfter(200, "first"), slow, FailAfter(100, "second")}));
        FAIL();
    } catch (const AggregateError& error) {
        EXPECT_TRUE(slow.IsCompleted());
        ASSERT_EQ(error.Errors().size(), 2u);
        EXPECT_EQ(MessageOf(error.Errors()[0]), "first");
    }
}

TEST_F(TaskTest, AFailureThatNobodyLooksAtIsLogged) {
    // The task is dropped at once, so no one can ask it for its error. Its 10 ms pass within a
    // single frame.
    FailAfter(10, "lost");
    Step();
    EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre("lost"));
}

TEST_F(TaskTest, AMemberCoroutineDoesNotOutliveItsObject) {
    int count = 0;
    Waiter survivor;
    survivor.CountLater(count);
    // The temporary Waiter dies at the end of this statement, while its coroutine still waits.
    // Only the survivor's coroutine may count.
    const Task<> orphan = std::make_unique<Waiter>()->CountLater(count);
    StepSeconds(1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(orphan.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, TheEndOfARunFreesWaitingCoroutinesWithoutResumingThem) {
    const auto resource = std::make_shared<int>(0);
    // The outer coroutine waits for the inner one, which waits for a source that gets no result.
    // Each holds a copy of the pointer, so a use count of 1 means that both were freed, and the
    // value 0 that neither ran on.
    Hold(resource, Hold(resource, TaskCompletionSource<>().GetTask()));
    Restart();
    EXPECT_EQ(resource.use_count(), 1);
    EXPECT_EQ(*resource, 0);
}

} // namespace
} // namespace brisklane::tests
