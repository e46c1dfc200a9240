#pragma once

#include "host/pipeline/PipelineExecutor.h"

namespace brisklane::host {

/// Collects the tasks of a pipeline. The pipelines that it builds share its queue, and empty it as they run.
template <std::derived_from<IPipelineContext> T = IPipelineContext>
class PipelineBuilder {
public:
    explicit PipelineBuilder(std::shared_ptr<T> context) : context(std::move(context)) {}

    /// Over a new `T`, or over a `NullPipelineContext` for the default.
    static PipelineBuilder Create() {
        return Create(
            std::make_shared<std::conditional_t<std::same_as<T, IPipelineContext>, NullPipelineContext, T>>());
    }
    static PipelineBuilder Create(std::shared_ptr<T> context) { return PipelineBuilder(std::move(context)); }

    [[nodiscard]] T& Context() const { return *context; }
    [[nodiscard]] PipelineExecutor* Executor() const { return executor; }
    PipelineBuilder& SetExecutor(PipelineExecutor* value) {
        executor = value;
        return *this;
    }
    PipelineBuilder& AddTask(std::shared_ptr<IPipelineTask<T>> task) {
        tasks->push_back(std::move(task));
        return *this;
    }

    [[nodiscard]] std::shared_ptr<Pipeline<T>> Build() const { return std::make_shared<Pipeline<T>>(context, tasks); }
    /// Submits to the builder's executor, or else to the shared one.
    std::shared_ptr<Pipeline<T>> BuildAndSubmit() const {
        const auto pipeline = Build();
        (executor ? *executor : PipelineExecutor::Instance()).Add(pipeline);
        return pipeline;
    }

private:
    using TaskQueue = typename Pipeline<T>::TaskQueue;

    std::shared_ptr<T> context;
    std::shared_ptr<TaskQueue> tasks = std::make_shared<TaskQueue>();
    Handle<PipelineExecutor> executor;
};

} // namespace brisklane::host
