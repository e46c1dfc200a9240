#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace brisklane::engine {

/// Chooses a colour in a field of saturation and brightness above a bar of hues. It paints itself, and needs no parts.
class ColorPicker final : public Graphic, public IPressHandler, public IDragHandler {
public:
    /// Raised for changes by code too.
    Event<Color> OnValueChanged;

    static void Describe(TypeBuilder<ColorPicker>& type);

    [[nodiscard]] Color CurrentColor() const { return currentColor; }
    void SetCurrentColor(Color value);
    void SetCurrentColorWithoutNotify(Color value);
    /// Changes only the alpha of the chosen colour, which the pointer cannot.
    void SetCurrentAlpha(float alpha) { SetCurrentColor(currentColor.WithAlpha(alpha)); }

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    void OnCreate() override { SetCurrentColorWithoutNotify(currentColor); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    [[nodiscard]] Rect FieldIn(const Rect& rect) const;
    [[nodiscard]] Rect BarIn(const Rect& rect) const;

    Color currentColor = Color::White();
    float barHeight = 64;
    /// Hue, saturation and brightness in 0..1. Kept beside the colour, as greys have no hue and black no saturation.
    Vector3 hsv;
};

} // namespace brisklane::engine
