/*
 * Paints a colour picker and turns presses and drags into colours. Hue, saturation and brightness
 * are the state that the pointer edits and the markers show; the colour is derived from them on a
 * drag, and they from the colour when code sets it. Painting and dragging share the same two
 * rectangles, so what is seen is what is hit.
 */
#include "engine/ui/ColorPicker.h"

#include "engine/ui/Canvas.h"

namespace brisklane::engine {
namespace {

constexpr int HueSectors = 6;

Color FromHsv(Vector3 hsv) {
    // Each channel is a clamped triangle wave over the six sectors, shifted by 0, 4 and 2. A hue
    // of 1/3 gives 2, 0 and 4 after the modulo, and so 0, 1, 0: pure green.
    const Vector3 pure =
        glm::clamp(glm::abs(glm::mod(hsv.x * HueSectors + Vector3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vector3 rgb = glm::mix(Vector3(1), pure, hsv.y) * hsv.z;
    return {rgb.r, rgb.g, rgb.b};
}

/// What the colour does not determine is taken from `previous`.
Vector3 ToHsv(Color color, Vector3 previous) {
    const float max = std::max({color.r, color.g, color.b});
    const float range = max - std::min({color.r, color.g, color.b});
    // A grey keeps the previous hue, and black the previous saturation as well, so the markers do
    // not jump.
    if (range <= 0)
        return {previous.x, max > 0 ? 0 : previous.y, Clamp01(max)};
    const float sector = max == color.r   ? (color.g - color.b) / range
                         : max == color.g ? (color.b - color.r) / range + 2
                                          : (color.r - color.g) / range + 4;
    // Hues just below red come out negative and are wrapped: (1, 0, 0.5) gives sector -0.5, which
    // becomes about 0.917.
    return {Repeat(sector / HueSectors, 1), Clamp01(range / max), Clamp01(max)};
}

void PaintMarker(Painter& painter, Vector2 center, float radius, Color color) {
    const auto paintDisc = [&](float discRadius, Color discColor) {
        painter.DrawShape({center.x - discRadius, center.y - discRadius, 2 * discRadius, 2 * discRadius},
                          Uniformly(discColor), discRadius);
    };
    paintDisc(radius * 1.1f, {0, 0, 0, 0.35f});
    paintDisc(radius, Color::White());
    paintDisc(radius * 0.75f, color);
}

} // namespace

void ColorPicker::Describe(TypeBuilder<ColorPicker>& type) {
    type.Base<Graphic>().Field("currentColor", &ColorPicker::currentColor).Field("barHeight", &ColorPicker::barHeight);
}

void ColorPicker::SetCurrentColor(Color value) {
    if (value == currentColor)
        return;
    SetCurrentColorWithoutNotify(value);
    OnValueChanged.RaiseGuarded(value);
}

void ColorPicker::SetCurrentColorWithoutNotify(Color value) {
    currentColor = value;
    hsv = ToHsv(value, hsv);
}

void ColorPicker::Paint(Painter& painter, const Rect& rect) const {
    const Rect field = FieldIn(rect);
    const Color hue = FromHsv({hsv.x, 1, 1});
    // White to hue runs across for saturation; the black laid over it fades out upwards for
    // brightness. The marker is placed on the same axes.
    painter.DrawShape(field, {Color::White(), hue, Color::White(), hue});
    painter.DrawShape(field, {Color::Black(), Color::Black(), Color::Clear(), Color::Clear()});

    // Each sector reaches under the next, so that their soft edges leave no seam.
    const Rect bar = BarIn(rect);
    const float width = bar.width / HueSectors;
    for (int sector = 0; sector < HueSectors; ++sector) {
        const Color left = FromHsv({static_cast<float>(sector) / HueSectors, 1, 1});
        const Color right = FromHsv({static_cast<float>(sector + 1) / HueSectors, 1, 1});
        const float overlap = sector + 1 < HueSectors ? width / 32 : 0;
        painter.DrawShape({bar.x + width * static_cast<float>(sector), bar.y, width + overlap, bar.height},
                          {left, right, left, right});
    }

    PaintMarker(painter, field.Min() + field.Size() * Vector2(hsv.y, hsv.z), barHeight * 0.4f,
                currentColor.WithAlpha(1));
    PaintMarker(painter, {bar.x + bar.width * hsv.x, bar.Center().y}, barHeight * 0.4f, hue);
}

void ColorPicker::OnDrag(const PointerEvent& event) {
    const Rect rect = LocalRectOf(GetTransform());
    const Rect field = FieldIn(rect);
    const Vector2 share =
        glm::clamp((ScreenToLocal(GetTransform(), event.position) - field.Min()) / field.Size(), 0.0f, 1.0f);
    // The press decides between bar and field, so a drag that strays into the other keeps its
    // part. With a bar height of 64 the field starts at 80, and a press in the gap below it counts
    // as the bar.
    if (ScreenToLocal(GetTransform(), event.pressPosition).y < field.y)
        hsv.x = share.x;
    else
        hsv = {hsv.x, share};
    const Color picked = FromHsv(hsv).WithAlpha(currentColor.a);
    // Compares colours: sliding the hue of a grey moves the marker but raises nothing. `hsv` is
    // not recomputed from the colour, which would lose what greys and black cannot hold.
    if (std::exchange(currentColor, picked) != picked)
        OnValueChanged.RaiseGuarded(picked);
}

Rect ColorPicker::FieldIn(const Rect& rect) const {
    return Insets{.bottom = barHeight * 1.25f}.Shrink(rect);
}

Rect ColorPicker::BarIn(const Rect& rect) const {
    return {rect.x, rect.y, rect.width, barHeight};
}

} // namespace brisklane::engine
