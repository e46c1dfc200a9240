#pragma once

#include "base/Global.h"
#include "host/pipeline/Pipeline.h"

namespace brisklane::host {

template <std::derived_from<IPipeline> T>
class IPipelineExecutor {
public:
    virtual ~IPipelineExecutor() = default;

    [[nodiscard]] virtual bool IsRunning() const = 0;
    virtual void Add(std::shared_ptr<T> pipeline) = 0;
};

/// Runs pipelines one at a time, in the order added. An idle executor starts the first inside `Add`.
class PipelineExecutor final : public IPipelineExecutor<PipelineBase>, public Trackable {
public:
    static PipelineExecutor& Instance() { return Global<PipelineExecutor>(); }

    bool IsRunning() const override { return isRunning; }
    /// Raises `InvalidOperationError` for a pipeline that was added or run before.
    void Add(std::shared_ptr<PipelineBase> pipeline) override;

private:
    void RunNext();

    std::deque<std::shared_ptr<PipelineBase>> pipelines;
    bool isRunning = false;
};

} // namespace brisklane::host
