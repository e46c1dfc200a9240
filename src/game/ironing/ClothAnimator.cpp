/*
 * Starts a folding step through an animator parameter and runs its callback once the clip's event
 * comes in.
 */
#include "game/ironing/ClothAnimator.h"

namespace brisklane::game {

void ClothAnimator::Describe(TypeBuilder<ClothAnimator>& type) {
    type.Field("animator", &ClothAnimator::animator, Required());
}

void ClothAnimator::SwitchToNextState(int state, Action<> onFinish) {
    currentState = state;
    animator->SetInteger("animationState", state);
    onFinishCallback = std::move(onFinish);
}

void ClothAnimator::OnAnimationEvent(std::string_view name) {
    // The callback is emptied before it runs, so it may start the next step itself.
    if (name == "Complete")
        Complete();
}

int ClothAnimator::StepCount() const {
    return animator->GetInteger("maxAnimationsCount");
}

} // namespace brisklane::game
