#pragma once

#include "base/Task.h"

#include <deque>

/// Ordered asynchronous work over a shared context. Main thread only.
namespace brisklane::host {

enum class PipelineStatus { None, WaitingToRun, Running, Succeeded, Failed, Canceled };
enum class PipelineTaskStatus { None, Succeeded, Failed, Canceled };

/// Flags: after which turns of a pipeline a task still runs. While all goes well every task runs.
enum class PipelineTaskRunCase { None = 0, OnSuccess = 1, OnFailure = 2, OnCancel = 4, Always = 7 };

constexpr PipelineTaskRunCase operator|(PipelineTaskRunCase a, PipelineTaskRunCase b) {
    return static_cast<PipelineTaskRunCase>(static_cast<int>(a) | static_cast<int>(b));
}

struct IPipelineContext {
    virtual ~IPipelineContext() = default;
};
struct NullPipelineContext final : IPipelineContext {};

class IPipeline {
public:
    virtual ~IPipeline() = default;

    [[nodiscard]] virtual PipelineStatus Status() const = 0;
    [[nodiscard]] virtual bool IsCompleted() const = 0;
    [[nodiscard]] virtual bool IsCancellationRequested() const = 0;
    [[nodiscard]] virtual bool HasFailedTasks() const = 0;
    /// The errors that tasks have raised so far.
    [[nodiscard]] virtual AggregateError Exceptions() const = 0;
    /// Decides which further tasks run, and the final status; it interrupts nothing.
    virtual void Cancel() = 0;
};

class IExecutablePipeline : public IPipeline {
public:
    /// A pipeline runs once. Its tasks' errors are logged and collected, never raised.
    virtual Task<PipelineStatus> ExecuteAsync() = 0;
};

template <std::derived_from<IPipelineContext> TContext>
class IPipelineTask {
public:
    virtual ~IPipelineTask() = default;

    [[nodiscard]] virtual PipelineTaskRunCase RunCase() const = 0;
    [[nodiscard]] virtual PipelineTaskStatus Status() const = 0;
    /// Both arguments last until the returned task ends.
    virtual Task<PipelineTaskStatus> ExecuteAsync(IPipeline& pipeline, TContext& context) = 0;
};

/// Held by `shared_ptr`; it keeps itself alive while it runs.
class PipelineBase : public IExecutablePipeline, public std::enable_shared_from_this<PipelineBase> {
public:
    PipelineStatus Status() const override { return status; }
    bool IsCompleted() const override { return status > PipelineStatus::Running; }
    bool IsCancellationRequested() const override { return isCancellationRequested; }
    bool HasFailedTasks() const override { return hasFailedTasks; }
    AggregateError Exceptions() const override { return AggregateError(exceptions); }
    void Cancel() override { isCancellationRequested = true; }
    Task<PipelineStatus> ExecuteAsync() override;

protected:
    /// A task with its context already bound.
    struct Step {
        PipelineTaskRunCase runCase;
        Delegate<Task<PipelineTaskStatus>()> start;
    };
    virtual std::optional<Step> TakeNextStep() = 0;

private:
    friend class PipelineExecutor;

    bool TrySetWaitingToRun();
    Task<PipelineTaskStatus> ExecuteTaskAsync(Step step);

    std::vector<std::exception_ptr> exceptions;
    PipelineStatus status = PipelineStatus::None;
    bool isCancellationRequested = false;
    bool hasFailedTasks = false;
};

template <class T>
class Pipeline final : public PipelineBase {
public:
    using TaskQueue = std::deque<std::shared_ptr<IPipelineTask<T>>>;

    /// Works on the queue itself, so it also runs the tasks that are added while it runs.
    Pipeline(std::shared_ptr<T> context, std::shared_ptr<TaskQueue> tasksQueue)
        : context(std::move(context)), tasksQueue(std::move(tasksQueue)) {}
    Pipeline(std::shared_ptr<T> context, TaskQueue tasks)
        : Pipeline(std::move(context), std::make_shared<TaskQueue>(std::move(tasks))) {}

    [[nodiscard]] T& Context() const { return *context; }

private:
    std::optional<Step> TakeNextStep() override {
        if (tasksQueue->empty())
            return std::nullopt;
        const auto task = std::move(tasksQueue->front());
        tasksQueue->pop_front();
        return Step{task->RunCase(), [this, task] { return task->ExecuteAsync(*this, *context); }};
    }

    std::shared_ptr<T> context;
    std::shared_ptr<TaskQueue> tasksQueue;
};

} // namespace brisklane::host
