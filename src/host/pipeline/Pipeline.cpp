/*
 * Runs a pipeline's steps one after another until TakeNextStep returns none. Each outcome feeds
 * the failure flag, which together with the cancellation flag decides whether later steps start or
 * are skipped.
 */
#include "host/pipeline/Pipeline.h"

#include "base/Log.h"

namespace brisklane::host {

Task<PipelineStatus> PipelineBase::ExecuteAsync() {
    if (status > PipelineStatus::WaitingToRun)
        throw InvalidOperationError("The pipeline is already awaiting execution.");
    const auto self = shared_from_this();
    status = PipelineStatus::Running;
    while (const auto step = TakeNextStep()) {
        const PipelineTaskStatus result = co_await ExecuteTaskAsync(*step);
        hasFailedTasks |= result == PipelineTaskStatus::Failed;
    }
    // Cancellation outranks failure: a pipeline with both ends as Canceled.
    status = isCancellationRequested ? PipelineStatus::Canceled
             : hasFailedTasks        ? PipelineStatus::Failed
                                     : PipelineStatus::Succeeded;
    co_return status;
}

bool PipelineBase::TrySetWaitingToRun() {
    const bool isNew = status == PipelineStatus::None;
    if (isNew)
        status = PipelineStatus::WaitingToRun;
    return isNew;
}

Task<PipelineTaskStatus> PipelineBase::ExecuteTaskAsync(Step step) {
    // A flag is lacking when adding it changes the value: 1 | 2 is 3, so OnSuccess lacks
    // OnFailure, while 7 | 2 stays 7. After both a failure and a cancellation, a task needs both
    // flags.
    const auto lacks = [&](PipelineTaskRunCase flag) { return (step.runCase | flag) != step.runCase; };
    if ((hasFailedTasks && lacks(PipelineTaskRunCase::OnFailure)) ||
        (isCancellationRequested && lacks(PipelineTaskRunCase::OnCancel)))
        co_return PipelineTaskStatus::None;
    try {
        co_return co_await step.start();
    } catch (...) {
        exceptions.push_back(std::current_exception());
    }
    Log::Error(MessageOf(exceptions.back()));
    co_return PipelineTaskStatus::Failed;
}

} // namespace brisklane::host
