/*
 * Animates the bar towards the next iron and finally swaps the bar for a model of it.
 * AnimateProgress comes first, as it stores the iron type that CreateIronPreview looks up and sets
 * the percent that AnimateBonusProgress goes on from. Both animations share one tween helper,
 * which writes each step to tweenPercent, the text and the advert layer, and they differ in what
 * they add on each update.
 */
#include "game/gui/IronProgressReceive.h"

#include "engine/scene/Time.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SoundsService.h"
#include "game/data/AudioKeys.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/gui/GuiSupport.h"

namespace brisklane::game {
namespace {

constexpr float ShapeFadeSeconds = 0.3f;

} // namespace

void IronProgressReceive::Describe(TypeBuilder<IronProgressReceive>& type) {
    type.Field("shapeCanvasGroup", &IronProgressReceive::shapeCanvasGroup, Required())
        .Field("progressText", &IronProgressReceive::progressText, Required())
        .Field("ironNameText", &IronProgressReceive::ironNameText, Required())
        .Field("oldFillProgressImage", &IronProgressReceive::oldFillProgressImage, Required())
        .Field("newFillProgressImage", &IronProgressReceive::newFillProgressImage, Required())
        .Field("adsFillProgressImage", &IronProgressReceive::adsFillProgressImage, Required())
        .Field("ironModelPreview", &IronProgressReceive::ironModelPreview, Required())
        .Field("textNameRoot", &IronProgressReceive::textNameRoot, Required());
}

Tween IronProgressReceive::AnimateProgress(IronType ironType, std::string_view ironName, float oldPercent,
                                           float newPercent) {
    nextIronType = ironType;
    ironNameText->SetText(ironName);
    oldFillProgressImage->SetFillAmount(oldPercent);
    // Both layers start at the old value. Only the new one follows the tween, so going from 0.2 to
    // 0.5 leaves the old layer at 0.2 to mark the gain.
    newFillProgressImage->SetFillAmount(oldPercent);
    ShowPercent(oldPercent);
    return AnimatePercent(newPercent).OnUpdate(this, [this] { newFillProgressImage->SetFillAmount(tweenPercent); });
}

Tween IronProgressReceive::AnimateBonusProgress(float newPercent) {
    // After this reset the first update ticks as soon as the whole percent is not 0, even if the
    // bar has stood at 40 all along.
    currentProgressBonus = 0;
    return AnimatePercent(newPercent).OnUpdate(this, [this] {
        // The exchange stores the new whole percent and compares the old one with it. Several
        // updates within 41 % tick once, and a jump from 41 to 44 in one update also ticks once.
        if (const int whole = GetPercentFloor(tweenPercent); std::exchange(currentProgressBonus, whole) != whole)
            PlaySound(AudioKeys::Ui::WinResult::IronLoading);
    });
}

void IronProgressReceive::CreateIronPreview() {
    // The handle doubles as the mark that the swap has been made, so a repeated call cannot add a
    // second model or replay the sound.
    if (ironPreview)
        return;
    textNameRoot->SetActive(false);
    ironPreview = Instantiate(*DataHub::Instance().IronsData().GetIronInfo(nextIronType).ironPreview, ironModelPreview);
    // The confetti waits for the end of the fade, while the model and the sound come at once.
    fade = Tweens::Fade(*shapeCanvasGroup, 0, ShapeFadeSeconds).SetEase(Ease::InQuint).OnComplete(this, [this] {
        ThrowConfetti(GetTransform());
    });
    PlaySound(AudioKeys::Ui::WinResult::IronReady);
}

int IronProgressReceive::GetPercentFloor(float percent) {
    // Clamps first and then cuts off the fraction: 0.456 gives 45, and 1.2 gives 100.
    return static_cast<int>(Clamp01(percent) * 100);
}

std::string IronProgressReceive::GetFormatPercent(float percent) {
    return fmt::format("{} %", GetPercentFloor(percent));
}

Tween IronProgressReceive::AnimatePercent(float newPercent) {
    return Tweens::FromTo(*this, tweenPercent, newPercent, FillPercentDuration,
                          [this](float percent) { ShowPercent(percent); })
        .SetEase(Ease::Linear);
}

void IronProgressReceive::ShowPercent(float percent) {
    tweenPercent = percent;
    // The advert layer follows both animations. During the bonus the new layer stays where it
    // stopped, so the part beyond it is the bonus.
    adsFillProgressImage->SetFillAmount(percent);
    progressText->SetText(GetFormatPercent(percent));
}

void IronPreviewRotate::OnCreate() {
    speedRotate = DataHub::Instance().IronsData().PreviewIronRotateSpeed();
}

void IronPreviewRotate::OnUpdate() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: at 90 degrees a
    // second, a frame of 0.02 seconds turns the model by 1.8 degrees.
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() *
                                    AngleAxis(speedRotate * Time::DeltaTime(), Axis::Up));
}

} // namespace brisklane::game
