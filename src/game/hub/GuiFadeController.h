#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace brisklane::game {

/// Covers the screen while levels change. The image takes all taps for as long as it shows.
class GuiFadeController final : public Component {
public:
    static void Describe(TypeBuilder<GuiFadeController>& type);

    /// Each takes over from a fade that is still running, whose callback is then dropped.
    void FadeIn(float duration, Action<> onComplete = {});
    void FadeOut(float duration, Action<> onComplete = {});

private:
    void FadeTo(float alpha, float duration, Action<> onComplete);

    Handle<Image> fadeImage;
    AnimationCurve fadeCurve;
};

} // namespace brisklane::game
