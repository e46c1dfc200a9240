/*
 * Builds ready-made tweens for UI components, each a thin wrapper that names a getter, a setter
 * and an end value. They all go through Animate, which binds the two accessors to the component
 * and passes them to Tweens::To.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"

namespace brisklane::engine {
namespace {

// Value is deduced from the getter, the setter and the end value, so all three must agree exactly
// on the type.
template <class Target, class Value>
Tween Animate(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value end, float duration) {
    // The bound accessors hold a plain pointer and do not keep the target alive.
    return Tweens::To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

} // namespace

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration) {
    return Animate(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return Animate(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Tweens::Recolor(Graphic& graphic, Color color, float duration) {
    return Animate(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Tweens::AnchoredMove(RectTransform& rectTransform, Vector2 position, float duration) {
    return Animate(rectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                   duration);
}

Tween Tweens::Fill(Image& image, float amount, float duration) {
    return Animate(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

} // namespace brisklane::engine
