#pragma once

#include "engine/ui/Button.h"

namespace brisklane::engine {

/// Chooses a number by a place along its width. The minimum may lie above the maximum between two setters.
class Slider final : public Selectable, public IDragHandler {
public:
    /// Raised for changes by code too, also when a new bound moves the value.
    Event<float> OnValueChanged;

    static void Describe(TypeBuilder<Slider>& type);

    [[nodiscard]] float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    [[nodiscard]] float MinValue() const { return minValue; }
    [[nodiscard]] float MaxValue() const { return maxValue; }
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers; }
    void SetMinValue(float newMin);
    void SetMaxValue(float newMax);
    void SetWholeNumbers(bool whole);

private:
    void OnCreate() override { SetValueWithoutNotify(value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Their anchors follow the value across their parents.
    Handle<RectTransform> fill;
    Handle<RectTransform> handle;
};

} // namespace brisklane::engine
