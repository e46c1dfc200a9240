/*
 * Runs a frame as a fixed sequence of phase events and scene notifications, and resumes waiting
 * routines at two points in it. The wait functions file entries in one of two lists in the global
 * `LoopState`; `Run` completes those of one after `OnUpdate` and those of the other after
 * rendering.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace brisklane::engine {
namespace {

/// Catching up further would make a slow frame slower still.
constexpr int MaxPhysicsStepsPerFrame = 4;

// A wait is due when both its frame has come and its own clock has reached its time.
class WaitList {
public:
    Task<> Add(std::int64_t frame, double (*clock)() = Time::SinceStart, double seconds = 0) {
        // The tolerance keeps a rounding error from costing a whole extra frame.
        return waits.emplace_back(Wait{frame, clock, clock() + seconds - Time::Tolerance}).source.GetTask();
    }

    // Each result is set through a copy of the source, as the resumed routine may add a wait and
    // so reallocate `waits`.
    void CompleteDue() {
        // Completing one runs its routine, which may add more; those are for a later frame.
        for (size_t i = 0, count = waits.size(); i < count; ++i)
            if (waits[i].frame <= Time::FrameCount() && waits[i].time <= waits[i].clock())
                TaskCompletionSource<>(waits[i].source).TrySetResult();
        std::erase_if(waits, [](const Wait& wait) { return wait.source.GetTask().IsCompleted(); });
    }

private:
    struct Wait {
        std::int64_t frame;
        double (*clock)();
        double time;
        TaskCompletionSource<> source;
    };
    std::vector<Wait> waits;
};

struct LoopState {
    // Sized by the last phase, so a phase added to the enum must come before `EndOfFrame`.
    std::array<Event<>, static_cast<size_t>(FramePhase::EndOfFrame) + 1> phases;
    WaitList afterUpdate;
    WaitList atEndOfFrame;
    // Frame time not yet covered by physics steps, carried from frame to frame.
    double physicsDebt = 0;
    bool hasSteppedAhead = false;
};

} // namespace

Event<>& FrameLoop::On(FramePhase phase) {
    return Global<LoopState>().phases[static_cast<size_t>(phase)];
}

bool FrameLoop::CanStepAhead() {
    return !Global<LoopState>().hasSteppedAhead;
}

void FrameLoop::TakeStepAhead() {
    Global<LoopState>().hasSteppedAhead = true;
}

void FrameLoop::Run(float unscaledDeltaTime) {
    LoopState& state = Global<LoopState>();
    state.hasSteppedAhead = false;
    Scene& scene = Scene::Current();
    Time::BeginFrame(unscaledDeltaTime);

    On(FramePhase::Input).RaiseGuarded();
    MainThread::Pump();
    // What input or queued work has just enabled gets its `OnStart` before pointer events go out.
    scene.RunStarts();
    On(FramePhase::Events).RaiseGuarded();

    // Time beyond the cap is dropped. With a step of 0.02 s, a debt of 0.005 and a frame of 0.05
    // give two steps and leave 0.015; a frame of 0.5 is cut to 0.08, four steps.
    state.physicsDebt =
        std::min<double>(state.physicsDebt + Time::DeltaTime(), MaxPhysicsStepsPerFrame * Time::PhysicsStep);
    for (; state.physicsDebt + Time::Tolerance >= Time::PhysicsStep; state.physicsDebt -= Time::PhysicsStep) {
        scene.RunPhysicsStep();
        On(FramePhase::Physics).RaiseGuarded();
    }

    scene.RunUpdate();
    state.afterUpdate.CompleteDue();
    On(FramePhase::Tweens).RaiseGuarded();
    On(FramePhase::Animation).RaiseGuarded();
    scene.RunLateUpdate();

    On(FramePhase::PreRender).RaiseGuarded();
    On(FramePhase::Render).RaiseGuarded();
    state.atEndOfFrame.CompleteDue();
    On(FramePhase::EndOfFrame).RaiseGuarded();
    scene.EndFrame();
}

Task<> NextFrame() {
    // Zero seconds are due at once by the clock, so only the frame number holds the routine back,
    // even while scaled time stands still.
    return WaitSeconds(0);
}

Task<> EndOfFrame() {
    // Completes in the current frame if asked for before that point. A routine resumed there that
    // waits again gets the next frame's.
    return Global<LoopState>().atEndOfFrame.Add(Time::FrameCount());
}

Task<> WaitSeconds(float scaledSeconds) {
    return Global<LoopState>().afterUpdate.Add(Time::FrameCount() + 1, Time::SinceStart, scaledSeconds);
}

Task<> WaitRealSeconds(float seconds) {
    return Global<LoopState>().afterUpdate.Add(Time::FrameCount() + 1, Time::RealtimeSinceStart, seconds);
}

} // namespace brisklane::engine
