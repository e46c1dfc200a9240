/*
 * Works through a queue of pipelines, starting the next one when the current one completes.
 * isRunning stays true from the first Add until RunNext finds the queue empty.
 */
#include "host/pipeline/PipelineExecutor.h"

#include "base/Log.h"

#include <utility>

namespace brisklane::host {

void PipelineExecutor::Add(std::shared_ptr<PipelineBase> pipeline) {
    if (!pipeline->TrySetWaitingToRun())
        throw InvalidOperationError("The pipeline is already added to another pipeline executor");
    pipelines.push_back(std::move(pipeline));
    if (std::exchange(isRunning, true))
        return;
    Log::Info("Executor: Started.");
    RunNext();
}

void PipelineExecutor::RunNext() {
    if (pipelines.empty()) {
        Log::Info("Executor: Finished.");
        isRunning = false;
        return;
    }
    const auto pipeline = std::move(pipelines.front());
    pipelines.pop_front();
    // Posting the next run instead of calling it keeps a row of pipelines that finish at once from
    // nesting ever deeper on the stack.
    pipeline->ExecuteAsync().OnCompleted(
        [next = Action<>(this, &PipelineExecutor::RunNext)] { MainThread::Post(next); });
}

} // namespace brisklane::host
