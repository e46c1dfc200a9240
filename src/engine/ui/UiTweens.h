#pragma once

#include "engine/tween/Tween.h"

namespace brisklane::engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// The target of each is the component that it changes.
namespace Tweens {

Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Recolor(Graphic& graphic, Color color, float duration);
Tween AnchoredMove(RectTransform& rectTransform, Vector2 position, float duration);
Tween Fill(Image& image, float amount, float duration);

} // namespace Tweens
} // namespace brisklane::engine
