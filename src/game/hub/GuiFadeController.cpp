/*
 * Fades one full-screen image in and out, with the image's object active only from the start of a
 * fade in to the end of a fade out.
 */
#include "game/hub/GuiFadeController.h"

#include "engine/ui/UiTweens.h"

namespace brisklane::game {

void GuiFadeController::Describe(TypeBuilder<GuiFadeController>& type) {
    type.Field("fadeImage", &GuiFadeController::fadeImage, Required())
        .Field("fadeCurve", &GuiFadeController::fadeCurve);
}

void GuiFadeController::FadeIn(float duration, Action<> onComplete) {
    fadeImage->SetAlpha(0);
    fadeImage->Owner().SetActive(true);
    FadeTo(1, duration, std::move(onComplete));
}

void GuiFadeController::FadeOut(float duration, Action<> onComplete) {
    // The image goes off before the callback runs, so a callback that starts a fade in finds its
    // image left on.
    FadeTo(0, duration, {this, [this, onComplete] {
                             fadeImage->Owner().SetActive(false);
                             onComplete();
                         }});
}

void GuiFadeController::FadeTo(float alpha, float duration, Action<> onComplete) {
    // A fade out left running would switch the image off under a newer fade in.
    Tweens::Kill(*fadeImage);
    Tweens::Fade(*fadeImage, alpha, duration).SetEase(fadeCurve).OnComplete(std::move(onComplete));
}

} // namespace brisklane::game
