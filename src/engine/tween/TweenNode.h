#pragma once

#include "engine/tween/Tween.h"

namespace brisklane::engine::detail {

/// The state behind a `Tween` handle: a function of elapsed time, with its delay, loops and callbacks.
class TweenNode {
public:
    TweenNode(LifetimeToken target, float duration) : target(std::move(target)), duration(std::max(duration, 0.0f)) {}
    virtual ~TweenNode() = default;

    /// Hands the node to the frame loop.
    static Tween Start(std::shared_ptr<TweenNode> node);

    [[nodiscard]] bool IsActive() const { return !ended && !target.IsExpired(); }
    /// With the delay and all loops; an endless tween counts one.
    [[nodiscard]] double Length() const { return delay + double{duration} * std::max(loops, 1); }

    /// Moves forward to `newTime`, counted from before the delay.
    void Seek(double newTime);
    /// Back to the start values, ready for another pass.
    void Rewind();
    void End();

    LifetimeToken target;
    float duration;
    float delay = 0;
    int loops = 1;
    Ease ease = Ease::OutQuad;
    AnimationCurve curve;
    bool relative = false;
    bool unscaled = false;
    bool inSequence = false;
    Action<> onUpdate;
    Action<> onComplete;

    double time = 0;
    bool begun = false;

protected:
    [[nodiscard]] float EasedShare(double position) const;

    virtual void Begin() {}
    /// Shows the state `position` seconds into a loop.
    virtual void Apply(double position) = 0;
    virtual void Restart() { Apply(0); }
    virtual void OnEnded() {}

private:
    int loop = 0;
    bool completed = false;
    bool ended = false;
};

} // namespace brisklane::engine::detail
