#pragma once

#include "base/Cancellation.h"
#include "base/MainThread.h"

#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

namespace brisklane::base {

enum class TaskStatus { Running, Succeeded, Faulted, Cancelled };

template <class T = void>
class Task;

namespace detail {

/// What a task's handles, its coroutine and its awaiters share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    [[nodiscard]] TaskStatus Status() const { return status.load(std::memory_order_acquire); }
    /// Wins the one right to complete the task; the winner stores its value and calls `Complete`.
    bool Claim() { return !claimed.exchange(true); }
    void Complete(std::exception_ptr failure = nullptr);
    bool TryFail(std::exception_ptr failure);
    void OnCompleted(Action<> continuation);
    std::exception_ptr ObserveError();
    void ThrowUnlessSucceeded();

    void AttachFrame(std::coroutine_handle<> coroutine, LifetimeToken coroutineOwner);
    void DetachFrame();
    void ResumeAfter(TaskState& awaited);
    void Abandon();
    void DropContinuations();

private:
    void Resume();

    std::mutex mutex;
    std::atomic<TaskStatus> status{TaskStatus::Running};
    std::atomic<bool> claimed{false};
    std::atomic<bool> observed{false};
    std::exception_ptr error;
    std::vector<Action<>> continuations;

    std::coroutine_handle<> frame;
    LifetimeToken owner;
    std::atomic<bool> suspended{false};
    std::atomic<bool> abandoned{false};
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskStateOf : TaskState {
    std::optional<TaskValue<T>> value;
};

template <class T>
struct PromiseResult {
    std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();
    void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> {
    std::shared_ptr<TaskStateOf<void>> state = std::make_shared<TaskStateOf<void>>();
    void return_void() {}
};

template <class T>
struct Promise : PromiseResult<T> {
    LifetimeToken owner;
    std::exception_ptr error;

    Promise() = default;
    template <class Self, class... Args>
    requires std::is_base_of_v<Trackable, std::remove_cvref_t<Self>>
    explicit Promise(Self& self, Args&...) : owner(self.Lifetime()) {}

    Task<T> get_return_object() {
        this->state->AttachFrame(std::coroutine_handle<Promise>::from_promise(*this), owner);
        return Task<T>(this->state);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_never final_suspend() noexcept {
        this->state->DetachFrame();
        if (this->state->Claim())
            this->state->Complete(std::move(error));
        return {};
    }
};

void StartWorker(Action<> work);
void JoinWorkers();
void AbandonAllTasks();

} // namespace detail

/// The result of an asynchronous operation, and the return type of our coroutines. Copies share one state.
///
/// A coroutine starts at once, runs on even if its task is dropped, and after a wait always resumes on the main thread.
/// A member coroutine of a `Trackable` is dropped, as cancelled, in place of resuming once its object is gone. Pass
/// parameters by value, and never make a capturing lambda a coroutine. A failure that nobody looks at is logged.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    /// A task that has already succeeded, with a default value.
    Task() requires std::is_default_constructible_v<detail::TaskValue<T>> : Task(FromResult({})) {}
    explicit Task(std::shared_ptr<detail::TaskStateOf<T>> state) : state(std::move(state)) {}

    static Task FromResult(detail::TaskValue<T> value) {
        Task task(std::make_shared<detail::TaskStateOf<T>>());
        task.state->Claim();
        task.state->value.emplace(std::move(value));
        task.state->Complete();
        return task;
    }
    static Task FromError(std::exception_ptr error) {
        Task task(std::make_shared<detail::TaskStateOf<T>>());
        task.state->TryFail(std::move(error));
        return task;
    }

    [[nodiscard]] TaskStatus Status() const { return state->Status(); }
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Running; }
    /// Why the task faulted or was cancelled; null otherwise.
    [[nodiscard]] std::exception_ptr Error() const { return state->ObserveError(); }

    /// The value of a completed task, or its error raised again. It never blocks.
    T Result() const {
        state->ThrowUnlessSucceeded();
        if constexpr (std::is_copy_constructible_v<T>)
            return *state->value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*state->value);
    }

    /// Calls back on the main thread, however the task ends; at once if it has ended and this is that thread.
    void OnCompleted(Action<> continuation) const { state->OnCompleted(std::move(continuation)); }

    /// Stops the coroutine where it waits, or at its next wait, and ends the task cancelled. Main thread only.
    void Abandon() const { state->Abandon(); }

    [[nodiscard]] bool await_ready() const { return IsCompleted() && MainThread::IsCurrent(); }
    template <class U>
    void await_suspend(std::coroutine_handle<detail::Promise<U>> waiter) const {
        waiter.promise().state->ResumeAfter(*state);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskStateOf<T>> state;
};

/// Completes a task by hand, from any thread. Only the first result counts; copies share the task.
template <class T = void>
class TaskCompletionSource {
public:
    [[nodiscard]] Task<T> GetTask() const { return Task<T>(state); }

    bool TrySetResult(detail::TaskValue<T> value = {}) const {
        if (!state->Claim())
            return false;
        state->value.emplace(std::move(value));
        state->Complete();
        return true;
    }
    bool TrySetError(std::exception_ptr error) const { return state->TryFail(std::move(error)); }
    bool TrySetCancelled() const { return TrySetError(std::make_exception_ptr(CancelledError())); }

private:
    std::shared_ptr<detail::TaskStateOf<T>> state = std::make_shared<detail::TaskStateOf<T>>();
};

/// Completes after that much `Clock` time, whatever the game's time scale; ends cancelled with the token.
[[nodiscard]] Task<> Delay(int milliseconds, CancellationToken token = {});

/// Completes in the next pump of the main thread's queue.
[[nodiscard]] Task<> Yield();

/// Waits for every task. It fails with an `AggregateError` of their failures in list order, else is cancelled if one
/// was.
template <class T>
[[nodiscard]] Task<> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::exception_ptr> errors;
    bool cancelled = false;
    for (const auto& task : tasks) {
        try {
            if (task.IsCompleted())
                task.Result();
            else
                co_await task;
        } catch (const CancelledError&) {
            cancelled = true;
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    if (!errors.empty())
        throw AggregateError(std::move(errors));
    if (cancelled)
        throw CancelledError();
}

/// Runs `work` on a thread of its own, as `BackgroundWork`. `ResetProcessState` joins it.
template <class F, class T = std::invoke_result_t<F&>>
Task<T> RunOnWorker(F work) {
    const TaskCompletionSource<T> source;
    detail::StartWorker([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                source.TrySetResult();
            } else {
                source.TrySetResult(work());
            }
        } catch (...) {
            source.TrySetError(std::current_exception());
        }
    });
    return source.GetTask();
}

} // namespace brisklane::base
