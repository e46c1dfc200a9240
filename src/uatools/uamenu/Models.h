#pragma once

#include "engine/ui/InputField.h"
#include "uatools/uamenu/Widget.h"

namespace brisklane::uatools::uamenu {

using Texts = std::vector<std::string>;

class SeparatorModel final : public LabeledModel {
public:
    SeparatorModel() : LabeledModel(false) {}
};

class ButtonModel final : public LabeledModel {
public:
    Action<> onClick;

    ButtonModel() : LabeledModel(false) {}

    /// The caption on the button.
    [[nodiscard]] const std::string& Button() const { return button; }
    void SetButton(std::string value) { Assign(button, std::move(value)); }

private:
    StoredProperties Properties() override;

    std::string button;
};

class TumblerModel final : public ValueModel<bool> {};

/// A value outside the range is shown at the range's end, and kept.
class SliderModel final : public ValueModel<float> {
public:
    [[nodiscard]] float Min() const { return minValue; }
    void SetMin(float value) { Assign(minValue, value); }
    [[nodiscard]] float Max() const { return maxValue; }
    void SetMax(float value) { Assign(maxValue, value); }
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value) { Assign(wholeNumbers, value); }

private:
    StoredProperties Properties() override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
};

class ColorModel final : public ValueModel<Color> {
public:
    ColorModel() : ValueModel(Color::Clear()) {}

    /// What the revert button goes back to.
    [[nodiscard]] Color DefaultColor() const { return defaultColor; }
    void SetDefaultColor(Color value) { defaultColor = value; }
    [[nodiscard]] bool IsCollapsed() const { return isCollapsed; }
    void SetIsCollapsed(bool value);

private:
    StoredProperties Properties() override;

    Color defaultColor = Color::Clear();
    bool isCollapsed = true;
};

class RadioModel final : public ValueModel<int> {
public:
    [[nodiscard]] const Texts& Options() const { return options; }
    void SetOptions(Texts value) { Assign(options, std::move(value)); }

private:
    StoredProperties Properties() override;

    Texts options;
};

/// An index into a list of texts. One outside the list raises nothing.
class ChoiceModel : public LabeledModel {
public:
    /// Raised in this order.
    Action<int> onIndexChange;
    Action<const std::string&> onValueChange;
    Action<int, const std::string&> onChange;

    [[nodiscard]] const Texts& Options() const { return options; }
    void SetOptions(Texts texts);
    [[nodiscard]] int Value() const { return value; }
    void SetValue(int index);
    [[nodiscard]] std::optional<std::string> ChosenOption() const;

protected:
    ChoiceModel() = default;

private:
    StoredProperties Properties() override;
    /// An index past either end goes round to the other. The options then reach the view only with a new value.
    [[nodiscard]] virtual bool WrapsAround() const { return false; }

    Texts options;
    int value = 0;
};

class DropdownModel final : public ChoiceModel {};

/// An index past either end of the options goes round to the other. Without options it shows and raises nothing.
class SwitchModel final : public ChoiceModel {
    [[nodiscard]] bool WrapsAround() const override { return true; }
};

/// What an input field needs of its model, whatever the type of the value.
class ITextualModel {
public:
    virtual ~ITextualModel() = default;

    [[nodiscard]] virtual const std::string& Placeholder() const = 0;
    /// Nothing leaves it to the template.
    [[nodiscard]] virtual std::optional<InputContentType> ContentType() const = 0;
    [[nodiscard]] virtual std::string ToText() const = 0;
    /// Ignores a text that does not read as a value.
    virtual void SetFromText(const std::string& text) = 0;
};

template <class T>
class InputModelOf final : public ValueModel<T>, public ITextualModel {
public:
    [[nodiscard]] const std::string& Placeholder() const override { return placeholder; }
    void SetPlaceholder(std::string text) { this->Assign(placeholder, std::move(text)); }

private:
    WidgetModel::StoredProperties Properties() override;
    [[nodiscard]] std::optional<InputContentType> ContentType() const override;
    [[nodiscard]] std::string ToText() const override;
    void SetFromText(const std::string& text) override;

    std::string placeholder;
};
using InputModel = InputModelOf<std::string>;
using IntInputModel = InputModelOf<int>;
using FloatInputModel = InputModelOf<float>;
extern template class InputModelOf<std::string>;
extern template class InputModelOf<int>;
extern template class InputModelOf<float>;

/// Refuses "inf" and "nan", which the stored file could not hold.
[[nodiscard]] std::optional<float> ParseFinite(std::string_view text);

template <class Vector>
class VectorModel final : public ValueModel<Vector> {
public:
    /// What the reset button goes back to.
    [[nodiscard]] Vector DefaultValue() const { return defaultValue; }
    void SetDefaultValue(Vector vector) { defaultValue = vector; }

private:
    WidgetModel::StoredProperties Properties() override {
        return {this->LabelProperty(), this->ValueProperty(),
                this->Property("DefaultValue", defaultValue, &VectorModel::SetDefaultValue)};
    }

    Vector defaultValue;
};
using Vector2Model = VectorModel<Vector2>;
using Vector3Model = VectorModel<Vector3>;

/// Edits the local pose of a scene object, with or without a view. The object itself is not stored.
class TransformModel final : public LabeledModel {
public:
    Action<> onChange;

    [[nodiscard]] Transform* GetTransform() const { return transform; }
    /// Takes over the object's pose, so set it before the values.
    void SetTransform(Transform& value);

    [[nodiscard]] Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { Change(localPosition, value, &Transform::SetLocalPosition); }
    /// Euler angles.
    [[nodiscard]] Vector3 LocalRotation() const { return localRotation; }
    void SetLocalRotation(Vector3 value) { Change(localRotation, value, &Transform::SetLocalEulerAngles); }
    [[nodiscard]] Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { Change(localScale, value, &Transform::SetLocalScale); }

private:
    StoredProperties Properties() override;
    void Change(Vector3& field, Vector3 value, void (Transform::*apply)(Vector3));

    Handle<Transform> transform;
    Vector3 localPosition;
    Vector3 localRotation;
    Vector3 localScale;
};

class CameraUtilitiesModel final : public WidgetModel {
public:
    CameraUtilitiesModel() : WidgetModel(false) {}
};

} // namespace brisklane::uatools::uamenu
