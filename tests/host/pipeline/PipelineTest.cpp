/*
 * Checks which tasks a pipeline runs after a success, a failure or a cancellation, and how the
 * executor works through several pipelines. Tasks append one letter each to a shared context, so
 * its final text shows both which tasks ran and in what order.
 */
#include "host/pipeline/PipelineBuilder.h"
#include "tests/support/EngineTest.h"

namespace brisklane::tests {
namespace {

using namespace host;
using enum PipelineTaskRunCase;

struct Trail : IPipelineContext {
    std::string text;
};

/// Leaves its mark a little later. The mark 'x' then raises an error, 'f' reports a failure and 'c' cancels.
struct Mark final : IPipelineTask<Trail> {
    char mark;
    PipelineTaskRunCase runCase;

    Mark(char mark, PipelineTaskRunCase runCase) : mark(mark), runCase(runCase) {}
    PipelineTaskRunCase RunCase() const override { return runCase; }
    // The outcome reaches the pipeline through the value ExecuteAsync returns, not through this.
    PipelineTaskStatus Status() const override { return PipelineTaskStatus::None; }
    Task<PipelineTaskStatus> ExecuteAsync(IPipeline& pipeline, Trail& trail) override {
        co_await Delay(100);
        // Written before the throw, so a failing task shows in the trail too.
        trail.text += mark;
        if (mark == 'x')
            throw Error("broken");
        if (mark == 'c')
            pipeline.Cancel();
        co_return mark == 'f' ? PipelineTaskStatus::Failed : PipelineTaskStatus::Succeeded;
    }
};

using PipelineTest = EngineTest;

TEST_F(PipelineTest, AfterAFailureOrACancellationOnlyTheTasksForThatCaseRun) {
    // With no failure or cancellation all four closing tasks run, even F and C. In "xc" the
    // cancellation overrides the earlier failure: F is skipped, but the error of x stays counted.
    // A reported failure, 'f', counts no error.
    const struct {
        std::string opening, trail;
        PipelineStatus status;
        size_t errors;
    } cases[] = {
        {"", "NFCA", PipelineStatus::Succeeded, 0}, {"x", "xFA", PipelineStatus::Failed, 1},
        {"f", "fFA", PipelineStatus::Failed, 0},    {"c", "cCA", PipelineStatus::Canceled, 0},
        {"xc", "xcA", PipelineStatus::Canceled, 1},
    };
    for (const auto& [opening, trail, status, errors] : cases) {
        auto builder = PipelineBuilder<Trail>::Create();
        // Always lets the second opening task run after the first has failed, as "xc" needs.
        for (const char mark : opening)
            builder.AddTask(std::make_shared<Mark>(mark, Always));
        for (const auto& [mark, runCase] : {std::pair{'N', None}, {'F', OnFailure}, {'C', OnCancel}, {'A', Always}})
            builder.AddTask(std::make_shared<Mark>(mark, runCase));
        const auto pipeline = builder.Build();
        EXPECT_EQ(Await(pipeline->ExecuteAsync()), status) << opening;
        EXPECT_EQ(pipeline->Context().text, trail);
        EXPECT_EQ(pipeline->Exceptions().Errors().size(), errors);
        EXPECT_THROW(Await(pipeline->ExecuteAsync()), InvalidOperationError);
    }
}

TEST_F(PipelineTest, AnExecutorRunsPipelinesOneAfterAnother) {
    const auto trail = std::make_shared<Trail>();
    auto first = PipelineBuilder<Trail>::Create(trail);
    first.AddTask(std::make_shared<Mark>('x', None)).BuildAndSubmit();
    const auto second =
        PipelineBuilder<Trail>::Create(trail).AddTask(std::make_shared<Mark>('2', None)).BuildAndSubmit();
    const auto empty = PipelineBuilder<>::Create().BuildAndSubmit();
    // The builder still feeds the pipeline it has submitted. This task runs despite the failure of
    // 'x' because it is Always, and before '2', which waits in the second pipeline.
    first.AddTask(std::make_shared<Mark>('1', Always));
    EXPECT_EQ(second->Status(), PipelineStatus::WaitingToRun);
    // A pipeline that waits in one executor cannot join another.
    EXPECT_THROW(PipelineExecutor().Add(second), InvalidOperationError);

    ASSERT_TRUE(StepUntil([] { return !PipelineExecutor::Instance().IsRunning(); }));
    EXPECT_EQ(trail->text, "x12");
    EXPECT_TRUE(empty->IsCompleted());
    // One start and one finish cover all three pipelines.
    EXPECT_THAT(log.Lines(LogLevel::Info), testing::ElementsAre("Executor: Started.", "Executor: Finished."));
}

} // namespace
} // namespace brisklane::tests
