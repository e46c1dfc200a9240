/*
 * Fills the menu's rows and joins their controls to the caller's callbacks. Each `Init` writes the
 * caption, gives the controls their starting state and subscribes the callbacks. Where the state
 * is set before the subscription, the caller hears only of later changes; the dropdown sets its
 * selected index afterwards, so there the caller can be called during `Init`. `Init` adds
 * listeners and removes none, so a second call would make the callbacks run twice for one change.
 */
#include "uatools/devmenu/UIWidgets.h"

#include "base/Text.h"

namespace brisklane::uatools::devmenu {

namespace {

// Shortens only the text on screen, so 2 reads as 2.0; the callbacks get the slider's own number.
std::string WithOneDecimal(float value) {
    return Format("{0:0.0}", value);
}

} // namespace

void UILabeledWidget::Describe(TypeBuilder<UILabeledWidget>& type) {
    type.Field("label", &UILabeledWidget::label, Required());
}

void UIButtonWidget::Describe(TypeBuilder<UIButtonWidget>& type) {
    type.Base<UILabeledWidget>()
        .Field("button", &UIButtonWidget::button, Required())
        .Field("text", &UIButtonWidget::text, Required());
}

void UIButtonWidget::Init(std::string_view caption, std::string_view buttonText, Action<> onClick) {
    SetLabel(caption);
    text->SetText(buttonText);
    button->OnClick.Subscribe(std::move(onClick));
}

void UISliderWidget::Describe(TypeBuilder<UISliderWidget>& type) {
    type.Base<UILabeledWidget>()
        .Field("slider", &UISliderWidget::slider, Required())
        .Field("minValue", &UISliderWidget::minValue, Required())
        .Field("maxValue", &UISliderWidget::maxValue, Required())
        .Field("sliderValue", &UISliderWidget::sliderValue, Required());
}

void UISliderWidget::Init(std::string_view caption, float value, float min, float max, Action<float> setValue) {
    SetLabel(caption);
    // The range goes in before the value, so that the value meets its own limits and not those the
    // slider had before.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValue(value);
    minValue->SetText(WithOneDecimal(min));
    maxValue->SetText(WithOneDecimal(max));
    // Nothing is subscribed yet, so the first number has to be shown by hand. It is read back from
    // the slider, so the text agrees with what the slider holds even if that differs from `value`.
    ShowValue(slider->Value());
    slider->OnValueChanged.Subscribe(this, &UISliderWidget::ShowValue);
    slider->OnValueChanged.Subscribe(std::move(setValue));
}

void UISliderWidget::ShowValue(float value) {
    sliderValue->SetText(WithOneDecimal(value));
}

void UIColorWidget::Describe(TypeBuilder<UIColorWidget>& type) {
    type.Base<UILabeledWidget>()
        .Field("colorPicker", &UIColorWidget::colorPicker, Required())
        .Field("alphaSlider", &UIColorWidget::alphaSlider, Required());
}

void UIColorWidget::Init(std::string_view caption, Color currentColor, Action<Color> onChange) {
    SetLabel(caption);
    SetCurrentColor(currentColor);
    OnColorChanged().Subscribe(std::move(onChange));
    // The slider takes its starting 1 before it subscribes the handler, so setting up the row
    // leaves the alpha of `currentColor` alone.
    alphaSlider->Init("Альфа канал", 1, 0, 1, {this, &UIColorWidget::OnChangeAlpha});
}

void UIDropdownWidget::Describe(TypeBuilder<UIDropdownWidget>& type) {
    type.Base<UILabeledWidget>().Field("dropdown", &UIDropdownWidget::dropdown, Required());
}

void UIDropdownWidget::Init(std::string_view caption, std::vector<std::string> options, Action<int> callback,
                            int selectedIndex) {
    SetLabel(caption);
    SetOptions(std::move(options));
    dropdown->OnValueChanged.Subscribe(std::move(callback));
    // `SetOptions` has left the dropdown at 0 and the callback is already subscribed. An index of
    // 2 is therefore a change and reaches the callback at once, while 0 changes nothing.
    dropdown->SetValue(selectedIndex);
}

void UIDropdownWidget::SetOptions(std::vector<std::string> options) {
    // The index goes back while the old options are still there, so an index of 5 never meets a
    // new list of three.
    dropdown->SetValue(0);
    dropdown->SetOptions(std::move(options));
}

void UIInputWidget::Describe(TypeBuilder<UIInputWidget>& type) {
    type.Base<UILabeledWidget>()
        .Field("defaultValue", &UIInputWidget::defaultValue, Required())
        .Field("inputField", &UIInputWidget::inputField, Required());
}

void UIInputWidget::Init(std::string_view caption, std::string_view defaultText, Action<const std::string&> setValue) {
    SetLabel(caption);
    // An empty default leaves the text that the object already carries.
    if (!defaultText.empty())
        defaultValue->SetText(defaultText);
    inputField->OnEndEdit.Subscribe(std::move(setValue));
}

void UIRadioButtonsWidget::Describe(TypeBuilder<UIRadioButtonsWidget>& type) {
    type.Base<UILabeledWidget>().Field("toggles", &UIRadioButtonsWidget::toggles, Required());
}

void UIRadioButtonsWidget::Init(std::string_view caption, std::span<const std::string> options, Action<int> callback,
                                int selected) {
    SetLabel(caption);
    toggles->SetOptions(options);
    // Needs the options in place, and comes before the subscription, so the callback is not told
    // of the starting choice.
    toggles->SetToggleOn(selected);
    toggles->OnSelected.Subscribe(std::move(callback));
}

void UISwitchWidget::Describe(TypeBuilder<UISwitchWidget>& type) {
    type.Base<UILabeledWidget>()
        .Field("leftButton", &UISwitchWidget::leftButton, Required())
        .Field("rightButton", &UISwitchWidget::rightButton, Required())
        .Field("selectedText", &UISwitchWidget::selectedText, Required());
}

void UISwitchWidget::Init(std::string_view caption, std::vector<std::string> items, int currentIndex,
                          Action<const std::string&> onValueChange, Action<int> onIndexChange,
                          Action<int, const std::string&> onChange) {
    const int count = static_cast<int>(items.size());
    // Checked before anything changes. An empty list has no valid index, so it is refused as well.
    if (currentIndex < 0 || currentIndex >= count)
        throw OutOfRangeError("The switch has no such item.", "currentIndex");
    SetLabel(caption);
    current = currentIndex;
    selectedText->SetText(items[current]);

    // Holds copies of the items and callbacks, since the arguments are gone by the time a button
    // is clicked. Each button keeps its own copy of the step, but both move the one `current`
    // through `this`.
    const Action<int> step = [=, this](int direction) {
        // Adding `count` keeps the sum from falling below zero, where `%` would give a negative
        // index. With three items, left from 0 gives (0 - 1 + 3) % 3 = 2, and right from 2 gives
        // (2 + 1 + 3) % 3 = 0.
        current = (current + direction + count) % count;
        selectedText->SetText(items[current]);
        onChange(current, items[current]);
        onValueChange(items[current]);
        onIndexChange(current);
    };
    leftButton->OnClick.Subscribe(this, [step] { step(-1); });
    rightButton->OnClick.Subscribe(this, [step] { step(1); });
}

void UITumblerWidget::Describe(TypeBuilder<UITumblerWidget>& type) {
    type.Base<UILabeledWidget>()
        .Field("button", &UITumblerWidget::button, Required())
        .Field("background", &UITumblerWidget::background, Required())
        .Field("onIndicator", &UITumblerWidget::onIndicator, Required())
        .Field("offIndicator", &UITumblerWidget::offIndicator, Required())
        .Field("onColor", &UITumblerWidget::onColor)
        .Field("offColor", &UITumblerWidget::offColor);
}

void UITumblerWidget::Init(std::string_view caption, bool isOn, Action<bool> onChange) {
    SetLabel(caption);
    SetState(isOn);
    button->OnClick.Subscribe(this, [this, onChange = std::move(onChange)] {
        // The state changes first, so the callback gets the new state and finds the row already
        // showing it.
        SetState(!isEnabled);
        onChange(isEnabled);
    });
}

// Keeps the flag, the indicators and the background in step. It calls no callback, which lets
// `Init` show the first state silently.
void UITumblerWidget::SetState(bool isOn) {
    isEnabled = isOn;
    onIndicator->SetActive(isOn);
    offIndicator->SetActive(!isOn);
    background->SetColor(isOn ? onColor : offColor);
}

} // namespace brisklane::uatools::devmenu
