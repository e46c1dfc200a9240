/*
 * Gives the widget models their property lists, which pair a name with the present value and its
 * setter, and the setters that do more than assign. The larger setters store the value first, then
 * call Show, and raise the callbacks only if Show returns true. A model can thus hold and change
 * its state without raising anything. Input models also turn their value into text and back.
 */
#include "uatools/uamenu/Models.h"

#include "base/Text.h"
#include "uatools/uamenu/Views.h"

namespace brisklane::uatools::uamenu {

WidgetModel::StoredProperties ButtonModel::Properties() {
    return {LabelProperty(), Property("Button", button, &ButtonModel::SetButton)};
}

WidgetModel::StoredProperties SliderModel::Properties() {
    return {LabelProperty(), Property("Min", minValue, &SliderModel::SetMin),
            Property("Max", maxValue, &SliderModel::SetMax), ValueProperty(),
            Property("WholeNumbers", wholeNumbers, &SliderModel::SetWholeNumbers)};
}

void ColorModel::SetIsCollapsed(bool value) {
    isCollapsed = value;
    // Without a view the cast of a null pointer gives null, so only the flag changes.
    if (auto* view = dynamic_cast<ColorView*>(widgetInstance.Get()))
        view->SetEditorState(!value);
}

WidgetModel::StoredProperties ColorModel::Properties() {
    return {LabelProperty(), ValueProperty(), Property("DefaultColor", defaultColor, &ColorModel::SetDefaultColor),
            Property("IsCollapsed", isCollapsed, &ColorModel::SetIsCollapsed)};
}

WidgetModel::StoredProperties RadioModel::Properties() {
    return {LabelProperty(), Property("Options", options, &RadioModel::SetOptions), ValueProperty()};
}

// The value is not checked against the new list: a dropdown at 5 that gets three options stays at
// 5, and ChosenOption is empty until SetValue names a real one.
void ChoiceModel::SetOptions(Texts texts) {
    options = std::move(texts);
    if (!WrapsAround())
        Show();
}

void ChoiceModel::SetValue(int index) {
    if (index == value)
        return;
    int chosen = index;
    if (WrapsAround()) {
        const int count = static_cast<int>(options.size());
        // There is no end to wrap to yet. Keeping the index as given lets a value be set before
        // its options.
        if (count == 0) {
            value = index;
            return;
        }
        // Goes to the opposite end and takes no remainder: with four options, -1 and -3 both give
        // 3, while 4 and 9 both give 0.
        chosen = index < 0 ? count - 1 : index >= count ? 0 : index;
    }
    value = chosen;
    // Show stands before the test of the option, so an index outside the list still reaches it.
    // The option is a copy, so a callback may replace the options while the later callbacks still
    // get the text that was chosen.
    if (const auto option = ChosenOption(); Show() && option) {
        onIndexChange(chosen);
        onValueChange(*option);
        onChange(chosen, *option);
        onWidgetValueChanged.Raise();
    }
}

std::optional<std::string> ChoiceModel::ChosenOption() const {
    return value >= 0 && value < std::ssize(options) ? std::optional(options[value]) : std::nullopt;
}

WidgetModel::StoredProperties ChoiceModel::Properties() {
    return {LabelProperty(), Property("Options", options, &ChoiceModel::SetOptions),
            Property("Value", value, &ChoiceModel::SetValue)};
}

template <class T>
WidgetModel::StoredProperties InputModelOf<T>::Properties() {
    return {this->LabelProperty(), this->ValueProperty(),
            this->Property("Placeholder", placeholder, &InputModelOf::SetPlaceholder)};
}

template <class T>
std::optional<InputContentType> InputModelOf<T>::ContentType() const {
    if (std::is_same_v<T, float>)
        return std::nullopt;
    return std::is_same_v<T, int> ? InputContentType::Integer : InputContentType::Text;
}

template <class T>
std::string InputModelOf<T>::ToText() const {
    return fmt::to_string(this->Value());
}

template <class T>
void InputModelOf<T>::SetFromText(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        this->SetValue(text);
    } else if constexpr (std::is_same_v<T, int>) {
        // A text that is no integer falls back to the present value. The float branch below
        // instead leaves a nearly equal number alone, so that rounding in the text does not
        // replace the value.
        this->SetValue(ParseNumber<int>(text).value_or(this->Value()));
    } else if (const auto number = ParseFinite(text); number && !Approximately(*number, this->Value())) {
        this->SetValue(*number);
    }
}

// The member functions are defined in this source, so another value type needs a line here and an
// extern one in the header.
template class InputModelOf<std::string>;
template class InputModelOf<int>;
template class InputModelOf<float>;

std::optional<float> ParseFinite(std::string_view text) {
    const auto number = ParseNumber<float>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void TransformModel::SetTransform(Transform& value) {
    // Must come first, since Change writes to this object. Each part that differs from the model's
    // is written back to the object it was just read from, and may raise onChange, so up to three
    // times in all.
    transform = value;
    SetLocalPosition(value.LocalPosition());
    SetLocalRotation(value.LocalEulerAngles());
    SetLocalScale(value.LocalScale());
}

WidgetModel::StoredProperties TransformModel::Properties() {
    return {LabelProperty(), Property("LocalPosition", localPosition, &TransformModel::SetLocalPosition),
            Property("LocalRotation", localRotation, &TransformModel::SetLocalRotation),
            Property("LocalScale", localScale, &TransformModel::SetLocalScale)};
}

void TransformModel::Change(Vector3& field, Vector3 value, void (Transform::*apply)(Vector3)) {
    if (IsSameValue(field, value))
        return;
    field = value;
    // The object is moved before Show is asked, so it follows the model even when Show returns
    // false, and callbacks find it already changed.
    if (transform)
        (*transform.*apply)(value);
    if (Show()) {
        onChange();
        onWidgetValueChanged.Raise();
    }
}

} // namespace brisklane::uatools::uamenu
