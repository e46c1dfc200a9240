/*
 * Paints images into the rectangles that layout gives them. `Image` draws a plain shape, a whole
 * picture or nine slices, depending on its texture and margins, and shows a partial fill by
 * narrowing the painter's clip around any of these. `RawImage` draws a chosen part of a texture.
 * The `Describe` functions register the fields by name.
 */
#include "engine/ui/Graphic.h"

namespace brisklane::engine {
namespace {

// The largest rectangle of these proportions, centred. A picture of 200 by 100 in a square of 100
// is scaled by 0.5 and gets 100 by 50, starting at y 25.
Rect FitInside(const Rect& rect, Vector2 proportions) {
    const Vector2 size = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y);
    return {rect.Center().x - size.x / 2, rect.Center().y - size.y / 2, size.x, size.y};
}

} // namespace

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("shade", &Graphic::shade)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("fadesChildren", &Graphic::fadesChildren);
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("texture", &Image::texture)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("slices", &Image::slices)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("rim", &Image::rim)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin);
}

// Without a texture the size stays as it is, rather than becoming zero.
void Image::SetNativeSize() {
    if (texture)
        RectTransform::Of(Owner()).SetSize(NativeSize());
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    const Rect area = texture && preserveAspect ? FitInside(rect, NativeSize()) : rect;
    const auto outerClip = painter.state.clip;
    if (fillAmount < 1)
        painter.ClipTo(FilledPart(area));

    if (!texture)
        painter.DrawShape(area, Colors(), cornerRadius, rim);
    else if (slices.Total() == Vector2(0))
        painter.DrawPicture(area, Colors(), *texture, {0, 0, 1, 1});
    else
        PaintSliced(painter, area);
    // The painter is shared, so a clip left narrowed would also cut what is painted next.
    painter.state.clip = outerClip;
}

LayoutSize Image::Measure(int axis) const {
    return {.preferred = NativeSize()[axis]};
}

Vector2 Image::NativeSize() const {
    return texture ? texture->Size() : Vector2();
}

// Cuts the empty share off the side opposite the origin. At 0.25 from the left, a width of 200
// loses 150 on the right and keeps 50.
Rect Image::FilledPart(Rect rect) const {
    const Vector2 empty = rect.Size() * (1 - Clamp01(fillAmount));
    switch (fillOrigin) {
    case FillOrigin::Left: return Insets{.right = empty.x}.Shrink(rect);
    case FillOrigin::Right: return Insets{.left = empty.x}.Shrink(rect);
    case FillOrigin::Bottom: return Insets{.top = empty.y}.Shrink(rect);
    case FillOrigin::Top: return Insets{.bottom = empty.y}.Shrink(rect);
    }
    return rect;
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
    // The margins shrink together where the rectangle is too small for them.
    const Vector2 room = rect.Size() / glm::max(slices.Total(), Vector2(1));
    // Never above 1, so margins do not grow. With 20 on each side and a width of 30 it is 0.75,
    // which gives two margins of 15 and an empty middle.
    const float scale = std::min({room.x, room.y, 1.0f});
    const Vector2 low(slices.left, slices.bottom);
    const Vector2 high(slices.right, slices.top);
    const Vector2 cuts[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    // Not scaled: a shrunken margin still shows the picture's whole margin. For 20 of 100 pixels
    // the cuts are 0.2 and 0.8.
    const Vector2 uvCuts[] = {Vector2(0), low / NativeSize(), 1.0f - high / NativeSize(), Vector2(1)};
    const auto cell = [](const Vector2* lines, int column, int row) {
        return Rect{lines[column].x, lines[row].y, lines[column + 1].x - lines[column].x,
                    lines[row + 1].y - lines[row].y};
    };
    // One colour for all cells, because corner colours would start their gradient anew in each of
    // them.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.DrawPicture(cell(cuts, column, row), Uniformly(GetColor()), *texture, cell(uvCuts, column, row));
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

// Ignores the texture's proportions. Unlike `Image`, it is no `ILayoutSource` and so reports no
// preferred size.
void RawImage::Paint(Painter& painter, const Rect& rect) const {
    if (texture)
        painter.DrawPicture(rect, Colors(), *texture, uvRect);
}

void GraphicEffect::Describe(TypeBuilder<GraphicEffect>& type) {
    type.Field("color", &GraphicEffect::color).Field("distance", &GraphicEffect::distance);
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
    type.Base<GraphicEffect>().Field("softness", &Shadow::softness).Field("spread", &Shadow::spread);
}

} // namespace brisklane::engine
