/*
 * Keeps a number within two bounds and shows it through the anchors of the fill and the handle.
 * The setters and the pointer go through SetValue, which delegates to SetValueWithoutNotify and
 * raises the event only if the stored value differs afterwards. Creation uses the silent path, so
 * the loaded value is limited and shown without an event.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"

namespace brisklane::engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle);
}

void Slider::SetValue(float newValue) {
    const float previous = value;
    SetValueWithoutNotify(newValue);
    if (value != previous)
        OnValueChanged.RaiseGuarded(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounding comes before clamping, so that rounding cannot push the value past a bound.
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    // A value of 4 between 0 and 10 gives 0.4. The fill's right anchor goes there, and both of the
    // handle's x anchors, so the handle moves without stretching.
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill)
        fill->SetAnchorMax({share, fill->AnchorMax().y});
    if (handle)
        handle->SetAnchors({{share, handle->AnchorMin().y}, {share, handle->AnchorMax().y}});
}

void Slider::SetMinValue(float newMin) {
    minValue = newMin;
    // Needed even if the value stays: 5 moves from share 0.5 to 0.25 when the maximum goes from 10
    // to 20.
    SetValue(value);
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    // The handle's anchors are shares of its parent, so the pointer is measured against that same
    // rectangle.
    const Transform& track = handle ? *handle->GetTransform().Parent() : GetTransform();
    const Rect rect = LocalRectOf(track);
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.x, rect.Max().x, ScreenToLocal(track, event.position).x)));
}

} // namespace brisklane::engine
