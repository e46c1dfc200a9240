/*
 * Links the row descriptions to their UI objects and turns typed text into numbers. A number input
 * gives its base no callback, so the text comes back to its own `DefaultChangeValue`, which parses
 * it.
 */
#include "uatools/devmenu/Widgets.h"

#include "base/Text.h"
#include "engine/ui/Text.h"
#include "uatools/devmenu/DevMenuSettings.h"

namespace brisklane::uatools::devmenu {

void Widget::SetInstantiatedWidget(SceneObject* object) {
    instantiatedWidget = object;
    // A new object gets the outline at once; a null one is passed over.
    UpdateOutlineColor();
}

void Widget::UpdateOutlineColor() const {
    if (!instantiatedWidget)
        return;
    for (const Text* text : instantiatedWidget->GetComponentsInChildren<Text>(true)) {
        if (auto* outline = text->Owner().GetComponent<Outline>()) {
            outline->color = DevMenuSettings::Instance().outlineColor;
            outline->distance = DevMenuSettings::Instance().outlineDistance;
        }
    }
}

InputWidget::InputWidget(std::string label, std::optional<std::string> defaultValue,
                         Action<const std::string&> callback)
    : Widget(std::move(label)), setValue(std::move(callback)), defaultValue(std::move(defaultValue)) {
    // Calls through a virtual method, so the override of a derived input runs although the base
    // binds it.
    if (!setValue)
        setValue = {this, &InputWidget::DefaultChangeValue};
}

template <class T>
InputNumberWidget<T>::InputNumberWidget(std::string label, std::optional<T> defaultNumber, Action<T> numberSetValue)
    : InputWidget(std::move(label), defaultNumber ? std::optional(fmt::to_string(*defaultNumber)) : std::nullopt),
      numberSetValue(std::move(numberSetValue)) {}

template <class T>
void InputNumberWidget<T>::DefaultChangeValue(const std::string& text) {
    // Text that does not parse keeps the last number and calls nobody.
    if (const auto number = ParseNumber<T>(text)) {
        value = *number;
        numberSetValue(value);
    }
}

// The template's bodies are in this file, so another number type needs its own line here.
template struct InputNumberWidget<int>;
template struct InputNumberWidget<float>;

} // namespace brisklane::uatools::devmenu
