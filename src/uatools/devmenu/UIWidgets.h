/*
 * Declares the components behind the menu's rows, all built on one labelled base. A row is used in
 * two steps: `Describe` lists the handles it needs, and `Init` then fills the controls and hooks
 * up the callbacks, so the handles must be set before `Init` runs. From then on the controls'
 * events drive the row. The colour row contains a whole slider row for its alpha.
 */
#pragma once

#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "uatools/devmenu/MenuControls.h"

namespace brisklane::uatools::devmenu {

/// The base of the components that show the menu's rows. Each is initialised once.
class UILabeledWidget : public Component {
public:
    // Derived rows take in this description through `Base<UILabeledWidget>()`, so each of them
    // needs a label too.
    static void Describe(TypeBuilder<UILabeledWidget>& type);

    // The way for derived rows to reach the label, which is private.
    void SetLabel(std::string_view text) { label->SetText(text); }

private:
    Handle<Text> label;
};

class UISeparatorWidget final : public UILabeledWidget {
public:
    static void Describe(TypeBuilder<UISeparatorWidget>& type) { type.Base<UILabeledWidget>(); }

    void Init(std::string_view caption) { SetLabel(caption); }
};

class UIButtonWidget final : public UILabeledWidget {
public:
    static void Describe(TypeBuilder<UIButtonWidget>& type);

    // The caption goes to the row's label and `buttonText` onto the button itself.
    void Init(std::string_view caption, std::string_view buttonText, Action<> onClick);

private:
    Handle<Button> button;
    Handle<Text> text;
};

class UISliderWidget final : public UILabeledWidget {
public:
    static void Describe(TypeBuilder<UISliderWidget>& type);

    void Init(std::string_view caption, float value, float min, float max, Action<float> setValue);

private:
    // Listens to the slider beside the caller's callback and keeps the number on screen current.
    void ShowValue(float value);

    Handle<Slider> slider;
    Handle<Text> minValue;
    Handle<Text> maxValue;
    Handle<Text> sliderValue;
};

class UIColorWidget final : public UILabeledWidget {
public:
    static void Describe(TypeBuilder<UIColorWidget>& type);

    /// The alpha slider starts at 1 whatever the colour.
    void Init(std::string_view caption, Color currentColor, Action<Color> onChange);
    /// The listeners hear of it if it differs.
    void SetCurrentColor(Color color) { colorPicker->SetCurrentColor(color); }
    // Hands out the picker's own event, so outside listeners and the callback given to `Init`
    // share one list.
    [[nodiscard]] Event<Color>& OnColorChanged() const { return colorPicker->OnValueChanged; }

private:
    void OnChangeAlpha(float alpha) { colorPicker->SetCurrentAlpha(alpha); }

    Handle<ColorPicker> colorPicker;
    Handle<UISliderWidget> alphaSlider;
};

class UIDropdownWidget final : public UILabeledWidget {
public:
    static void Describe(TypeBuilder<UIDropdownWidget>& type);

    /// The callback hears of a selected index other than the first.
    void Init(std::string_view caption, std::vector<std::string> options, Action<int> callback, int selectedIndex);
    /// Goes back to the first option.
    void SetOptions(std::vector<std::string> options);

private:
    Handle<Dropdown> dropdown;
};

class UIInputWidget final : public UILabeledWidget {
public:
    static void Describe(TypeBuilder<UIInputWidget>& type);

    /// The default text shows while the field is empty.
    void Init(std::string_view caption, std::string_view defaultText, Action<const std::string&> setValue);

private:
    Handle<Text> defaultValue;
    Handle<InputField> inputField;
};

class UIRadioButtonsWidget final : public UILabeledWidget {
public:
    static void Describe(TypeBuilder<UIRadioButtonsWidget>& type);

    // The callback hears of later choices, not of `selected`.
    void Init(std::string_view caption, std::span<const std::string> options, Action<int> callback, int selected);

private:
    Handle<RadioButtons> toggles;
};

/// Steps round through a list of texts.
class UISwitchWidget final : public UILabeledWidget {
public:
    static void Describe(TypeBuilder<UISwitchWidget>& type);

    /// Raises `OutOfRangeError` for an index outside the items.
    void Init(std::string_view caption, std::vector<std::string> items, int currentIndex,
              Action<const std::string&> onValueChange, Action<int> onIndexChange,
              Action<int, const std::string&> onChange);

private:
    Handle<Button> leftButton;
    Handle<Button> rightButton;
    Handle<Text> selectedText;
    // Index of the shown item, from 0 up to the item count less one. It lives here and not in the
    // click handlers because both buttons move it; the items themselves live in the handlers.
    int current = 0;
};

class UITumblerWidget final : public UILabeledWidget {
public:
    static void Describe(TypeBuilder<UITumblerWidget>& type);

    // The callback gets the new state after each click, but not the starting one.
    void Init(std::string_view caption, bool isOn, Action<bool> onChange);

private:
    void SetState(bool isOn);

    Handle<Button> button;
    Handle<Image> background;
    Handle<SceneObject> onIndicator;
    Handle<SceneObject> offIndicator;
    // The two colours are described without `Required()`, unlike the handles above.
    Color onColor;
    Color offColor;
    // Written only by `SetState`, so that it matches what the row shows.
    bool isEnabled = false;
};

} // namespace brisklane::uatools::devmenu
