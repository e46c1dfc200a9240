/*
 * Small components that give buttons and other objects their feedback: a click sound, a scale
 * change on press, an animator trigger at the start and the two faces of an ad button. They work
 * independently of each other and take their settings from the fields registered in Describe.
 */
#include "game/gui/Widgets.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundsService.h"
#include "game/data/AudioKeys.h"
#include "game/data/DataHub.h"
#include "game/data/ScalesData.h"

namespace brisklane::game {

void ButtonSound::Describe(TypeBuilder<ButtonSound>& type) {
    type.Field("clickType", &ButtonSound::clickType);
}

void ButtonSound::OnPointerClick(const PointerEvent& /*event*/) {
    PlaySound(clickType == SoundButtonClickType::Click ? AudioKeys::Ui::ButtonClick : "");
}

void ButtonScaleBehaviour::Describe(TypeBuilder<ButtonScaleBehaviour>& type) {
    type.Field("pointerDownScale", &ButtonScaleBehaviour::pointerDownScale)
        .Field("pointerUpScale", &ButtonScaleBehaviour::pointerUpScale);
}

void ButtonScaleBehaviour::ScaleTo(ScaleType scaleType) {
    // A quick press and release would otherwise leave two tweens pulling the scale in different
    // directions.
    Tweens::Kill(GetTransform());
    const ScaleData* data = DataHub::Instance().ScalesData().GetScaleData(scaleType);
    if (!data)
        throw KeyNotFoundError("The scales asset has no " + EnumName(scaleType) + ".");
    // The x scale serves as the third component too: (0.9, 0.8) becomes (0.9, 0.8, 0.9).
    Tweens::Scale(GetTransform(), {data->scale, data->scale.x}, data->duration).SetEase(data->ease);
}

void AnimationTrigger::Describe(TypeBuilder<AnimationTrigger>& type) {
    type.Field("triggerName", &AnimationTrigger::triggerName, Required());
}

void AnimationTrigger::OnStart() {
    // The object must carry an Animator itself, as it is required from the owner.
    Owner().RequireComponent<Animator>().SetTrigger(triggerName);
}

void AdsButton::Describe(TypeBuilder<AdsButton>& type) {
    type.Field("internetAvailableRoot", &AdsButton::internetAvailableRoot, Required())
        .Field("internetNotAvailableRoot", &AdsButton::internetNotAvailableRoot, Required())
        .Field("buttonText", &AdsButton::buttonText, Required());
}

void AdsButton::SetIconLoadInternet(bool isLoading) {
    // One of the two roots is active at a time. The result screen passes true both without a
    // connection and while a video is awaited.
    internetAvailableRoot->SetActive(!isLoading);
    internetNotAvailableRoot->SetActive(isLoading);
}

} // namespace brisklane::game
