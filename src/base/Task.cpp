/*
 * Implements the shared state behind tasks, the suspension of coroutines and the worker threads.
 * Whoever wins `Claim` calls `Complete`, which fixes the status and hands the continuations to the
 * main thread. A coroutine that waits registers `Resume` as such a continuation, and `Resume`
 * either continues its frame or destroys it if it was abandoned or its owner is gone. States with
 * a live frame are listed in `statesWithFrames`, so that `AbandonAllTasks` can reach them.
 */
#include "base/Task.h"

#include "base/Log.h"

#include <future>
#include <unordered_set>
#include <utility>

namespace brisklane::base {
namespace {

std::mutex framesMutex;
// Plain pointers suffice: the promise inside a frame shares ownership of its state, and a state
// leaves the set before its frame is destroyed.
std::unordered_set<detail::TaskState*> statesWithFrames;

std::mutex workersMutex;
std::vector<std::future<void>> workers;

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void RunOnMainThread(const Action<>& call) {
    if (MainThread::IsCurrent())
        Guarded(call);
    else
        MainThread::Post(call);
}

} // namespace

namespace detail {

TaskState::~TaskState() {
    // Cancellation has a status of its own and is therefore not logged.
    if (Status() == TaskStatus::Faulted && !observed)
        Log::Exception(error);
}

void TaskState::Complete(std::exception_ptr failure) {
    const auto self = shared_from_this(); // A continuation may drop the last handle.
    std::vector<Action<>> waiting;
    {
        // `OnCompleted` checks the status under the same lock, so a continuation is either in the
        // list before this swap or sees the task ended and runs by itself. The error is stored
        // before the status, because readers check the status first and then read the error
        // without the lock.
        const std::scoped_lock lock(mutex);
        error = std::move(failure);
        status = !error ? TaskStatus::Succeeded : IsCancellation(error) ? TaskStatus::Cancelled : TaskStatus::Faulted;
        waiting.swap(continuations);
    }
    for (const auto& continuation : waiting)
        RunOnMainThread(continuation);
}

bool TaskState::TryFail(std::exception_ptr failure) {
    if (!Claim())
        return false;
    Complete(std::move(failure));
    return true;
}

void TaskState::OnCompleted(Action<> continuation) {
    {
        const std::scoped_lock lock(mutex);
        if (Status() == TaskStatus::Running) {
            continuations.push_back(std::move(continuation));
            return;
        }
    }
    RunOnMainThread(continuation);
}

std::exception_ptr TaskState::ObserveError() {
    if (Status() == TaskStatus::Running)
        return nullptr;
    observed = true;
    return error;
}

void TaskState::ThrowUnlessSucceeded() {
    if (Status() == TaskStatus::Running)
        throw InvalidOperationError("The task has not completed.");
    if (const auto failure = ObserveError())
        std::rethrow_exception(failure);
}

void TaskState::AttachFrame(std::coroutine_handle<> coroutine, LifetimeToken coroutineOwner) {
    frame = coroutine;
    owner = std::move(coroutineOwner);
    const std::scoped_lock lock(framesMutex);
    statesWithFrames.insert(this);
}

void TaskState::DetachFrame() {
    const std::scoped_lock lock(framesMutex);
    statesWithFrames.erase(this);
}

void TaskState::ResumeAfter(TaskState& awaited) {
    // Once the continuation is in, the main thread may finish the coroutine and release both states.
    const auto pinned = awaited.shared_from_this();
    // Set before registering, since `OnCompleted` may call `Resume` at once, which does nothing
    // unless it finds this flag.
    suspended = true;
    pinned->OnCompleted([self = shared_from_this()] { self->Resume(); });
}

void TaskState::Resume() {
    if (abandoned || owner.IsExpired())
        Abandon();
    else if (suspended.exchange(false))
        frame.resume();
}

// A coroutine that is not suspended only gets the flag, and `Resume` acts on it after the next
// wait. Destroying a suspended frame skips `final_suspend`, so its two duties, detaching and
// completing, are done by hand here. `self` keeps the state alive when the frame lets go of its
// share.
void TaskState::Abandon() {
    const auto self = shared_from_this();
    abandoned = true;
    if (suspended.exchange(false)) {
        DetachFrame();
        frame.destroy();
        TryFail(std::make_exception_ptr(CancelledError()));
    }
}

void AbandonAllTasks() {
    std::vector<std::shared_ptr<TaskState>> states;
    {
        // Copied first, because `Abandon` takes this lock again and erases from the set.
        const std::scoped_lock lock(framesMutex);
        for (TaskState* state : statesWithFrames)
            states.push_back(state->shared_from_this());
    }
    // Silenced first, or the cancellation of one would run the code of those that wait for it.
    for (const auto& state : states)
        state->DropContinuations();
    for (const auto& state : states)
        state->Abandon();
}

void TaskState::DropContinuations() {
    abandoned = true;
    // Declared before the lock, so that the closures, which may hold the last reference to other
    // states, are destroyed after it.
    std::vector<Action<>> dropped;
    const std::scoped_lock lock(mutex);
    dropped.swap(continuations);
}

void StartWorker(Action<> work) {
    // The `BackgroundWork` is created on the calling thread, so `WaitForAll` counts the work even
    // before its thread has started.
    auto run = [work = std::move(work), pending = BackgroundWork()]() mutable {
        // Moved into a local, so that it ends with this call, after `work` has run and been
        // destroyed; any result is posted by then.
        const BackgroundWork running = std::move(pending);
        Guarded(std::exchange(work, nullptr));
    };
    const std::scoped_lock lock(workersMutex);
    // The future from `std::async` blocks in its destructor until its thread ends, so it is kept
    // here and removed only once ready.
    std::erase_if(workers,
                  [](auto& worker) { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    workers.push_back(std::async(std::launch::async, std::move(run)));
}

void JoinWorkers() {
    std::unique_lock lock(workersMutex);
    while (!workers.empty()) {
        // Joined without the lock, since a running worker may start another one; the loop then
        // collects that too.
        auto joining = std::exchange(workers, {});
        lock.unlock();
        joining.clear();
        lock.lock();
    }
}

} // namespace detail

Task<> Delay(int milliseconds, CancellationToken token) {
    const TaskCompletionSource<> source;
    const auto registration =
        std::make_shared<CancellationRegistration>(token.Register([source] { source.TrySetCancelled(); }));
    // The closure keeps the registration until the time is up. After a cancellation it still runs,
    // but `TrySetResult` loses the claim and changes nothing.
    MainThread::PostAfter(milliseconds / 1000.0, [source, registration, token] { source.TrySetResult(); });
    return source.GetTask();
}

Task<> Yield() {
    const TaskCompletionSource<> source;
    MainThread::Post([source] { source.TrySetResult(); });
    return source.GetTask();
}

} // namespace brisklane::base
