#pragma once

#include "engine/animation/AnimationListeners.h"
#include "engine/animation/Animator.h"

namespace brisklane::game {

/// Plays a garment's folding, one step at a time. Each step's clip must end with the event "Complete".
class ClothAnimator final : public Component, public IAnimationEventReceiver {
public:
    static void Describe(TypeBuilder<ClothAnimator>& type);

    [[nodiscard]] bool IsLastState() const { return currentState == StepCount(); }
    [[nodiscard]] bool CanSwitchToNextState() const { return currentState <= StepCount(); }
    void SwitchToNextState(int state, Action<> onFinish);
    void Complete() { std::exchange(onFinishCallback, {})(); }

private:
    void OnAnimationEvent(std::string_view name) override;
    [[nodiscard]] int StepCount() const;

    Handle<Animator> animator;
    int currentState = 0;
    Action<> onFinishCallback;
};

} // namespace brisklane::game
