#pragma once

#include "engine/scene/SceneObject.h"

namespace brisklane::uatools::devmenu {

/// Describes one row of the developer menu: what it shows and whom it calls.
class Widget {
public:
    explicit Widget(std::string label, std::optional<std::string> widgetName = {})
        : label(std::move(label)), instanceName(std::move(widgetName)) {}
    Widget(const Widget&) = delete;
    virtual ~Widget() = default;

    /// The row's UI object; null until the menu has made it, and after it is destroyed.
    [[nodiscard]] SceneObject* InstantiatedWidget() const { return instantiatedWidget; }
    void SetInstantiatedWidget(SceneObject* object);
    /// Gives the outlined texts of the UI object the outline of `DevMenuSettings`.
    void UpdateOutlineColor() const;

    std::string label;
    /// The name by which `BaseDevContent::GetWidget` finds it.
    std::optional<std::string> instanceName;

private:
    Handle<SceneObject> instantiatedWidget;
};

struct ButtonWidget final : Widget {
    ButtonWidget(std::string label, std::string text, Action<> onClick)
        : Widget(std::move(label)), text(std::move(text)), onClick(std::move(onClick)) {}

    std::string text;
    Action<> onClick;
};

struct ColorWidget final : Widget {
    ColorWidget(std::string label, Color currentColor, Action<Color> onChange)
        : Widget(std::move(label)), currentColor(currentColor), onChange(std::move(onChange)) {}

    Color currentColor;
    Action<Color> onChange;
};

/// What a dropdown and a group of radio buttons share.
struct ChoiceWidget : Widget {
    std::vector<std::string> options;
    Action<int> onChange;
    int selectedIndex;

protected:
    ChoiceWidget(std::string label, std::vector<std::string> options, Action<int> callback, int selected)
        : Widget(std::move(label)), options(std::move(options)), onChange(std::move(callback)),
          selectedIndex(selected) {}
};

struct DropdownWidget final : ChoiceWidget {
    DropdownWidget(std::optional<std::string> widgetName, std::string label, std::vector<std::string> options,
                   Action<int> callback, int selected)
        : ChoiceWidget(std::move(label), std::move(options), std::move(callback), selected) {
        instanceName = std::move(widgetName);
    }
};

struct RadioButtonsWidget final : ChoiceWidget {
    RadioButtonsWidget(std::string label, std::vector<std::string> options, Action<int> callback, int selected)
        : ChoiceWidget(std::move(label), std::move(options), std::move(callback), selected) {}
};

struct ColorSchemeWidget final : Widget {
    explicit ColorSchemeWidget(Action<Color, int> onChange) : Widget("Color schemes"), onChange(std::move(onChange)) {}

    /// Takes the edited colour and its scheme's id.
    const Action<Color, int> onChange;
};

struct StaticCameraPresetWidget final : Widget {
    StaticCameraPresetWidget() : Widget("") {}
};

struct InputWidget : Widget, Trackable {
    /// Without a callback the text goes to `DefaultChangeValue`.
    InputWidget(std::string label, std::optional<std::string> defaultValue, Action<const std::string&> callback = {});

    virtual void DefaultChangeValue(const std::string& /*text*/) {}

    /// Takes the text when its editing ends.
    Action<const std::string&> setValue;
    std::optional<std::string> defaultValue;
};

/// An input that passes on only what reads as a number.
template <class T>
struct InputNumberWidget final : InputWidget {
    InputNumberWidget(std::string label, std::optional<T> defaultNumber, Action<T> numberSetValue);

    void DefaultChangeValue(const std::string& text) override;

    Action<T> numberSetValue;
    /// The last number read.
    T value{};
};

using InputIntWidget = InputNumberWidget<int>;
using InputFloatWidget = InputNumberWidget<float>;
extern template struct InputNumberWidget<int>;
extern template struct InputNumberWidget<float>;

/// Steps through a list of texts. One of its callbacks is set.
struct SwitchWidget final : Widget {
    SwitchWidget(std::string label, std::vector<std::string> items, int currentIndex)
        : Widget(std::move(label)), items(std::move(items)), currentIndex(currentIndex) {}

    std::vector<std::string> items;
    int currentIndex;
    Action<const std::string&> onValueChange;
    Action<int> onIndexChange;
    Action<int, const std::string&> onChange;
};

struct TumblerWidget final : Widget {
    TumblerWidget(std::string label, bool isOn, Action<bool> onChange)
        : Widget(std::move(label)), isOn(isOn), onChange(std::move(onChange)) {}

    bool isOn;
    Action<bool> onChange;
};

struct SeparatorWidget final : Widget {
    explicit SeparatorWidget(std::string label) : Widget(std::move(label)) {}
};

struct SliderWidget final : Widget {
    SliderWidget(std::string label, float value, float minValue, float maxValue, Action<float> setValue)
        : Widget(std::move(label)), value(value), minValue(minValue), maxValue(maxValue),
          onChange(std::move(setValue)) {}

    float value;
    float minValue;
    float maxValue;
    Action<float> onChange;
};

} // namespace brisklane::uatools::devmenu
