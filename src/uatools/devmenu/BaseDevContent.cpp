/*
 * Builds the rows of a developer menu and connects them to the rest of the program. The builders
 * wrap their arguments in a widget, append it to the content's own list through Add, and return
 * the content for chaining. Changes leave through the callbacks held by the widgets and through
 * events shared by all contents; they arrive through subscriptions that the base constructor
 * makes.
 */
#include "uatools/devmenu/BaseDevContent.h"

#include "base/Global.h"
#include "uatools/devmenu/DevCanvas.h"
#include "uatools/devmenu/DevMenuSettings.h"

namespace brisklane::uatools::devmenu {
namespace {

struct ContentEvents {
    Event<float> changeMenuOpacity;
    Event<bool> changeDebugButtonVisibility;
};

} // namespace

BaseDevContent::BaseDevContent() {
    // Runs before any derived constructor, so the slider is always the first row. The callback
    // pairs this object with a virtual method, so moving the slider reaches a derived override of
    // ChangeMenuOpacity; the same holds for the two handlers subscribed below.
    AddSlider("Прозрачность меню", 0, 0, 1, {this, &BaseDevContent::ChangeMenuOpacity});
    DevCanvas::OnDevContentEnable().Subscribe(this, &BaseDevContent::DevCanvas_OnDevContentEnable);
    DevMenuSettings::OnOutlineColorChanged().Subscribe(this, &BaseDevContent::DevMenuSettings_OnOutlineColorChanged);
}

Event<float>& BaseDevContent::OnChangeMenuOpacity() {
    return Global<ContentEvents>().changeMenuOpacity;
}

Event<bool>& BaseDevContent::OnChangeDebugButtonVisibility() {
    return Global<ContentEvents>().changeDebugButtonVisibility;
}

BaseDevContent& BaseDevContent::AddButtonWidget(std::string label, std::string text, Action<> onClick) {
    return Add<ButtonWidget>(std::move(label), std::move(text), std::move(onClick));
}

BaseDevContent& BaseDevContent::AddColorWidget(std::string label, Color currentColor, Action<Color> onChange) {
    return Add<ColorWidget>(std::move(label), currentColor, std::move(onChange));
}

BaseDevContent& BaseDevContent::AddDropdownWidget(std::string label, Texts options, Action<int> onChange, int selected,
                                                  std::optional<std::string> widgetName) {
    return Add<DropdownWidget>(std::move(widgetName), std::move(label), std::move(options), std::move(onChange),
                               selected);
}

BaseDevContent& BaseDevContent::AddRadiobuttonsWidget(std::string label, Texts options, Action<int> onChange,
                                                      int selected) {
    return Add<RadioButtonsWidget>(std::move(label), std::move(options), std::move(onChange), selected);
}

BaseDevContent& BaseDevContent::AddColorSchemeWidget(Action<Color, int> onChange) {
    return Add<ColorSchemeWidget>(std::move(onChange));
}

BaseDevContent& BaseDevContent::AddStaticCameraPresetsWidget() {
    return Add<StaticCameraPresetWidget>();
}

BaseDevContent& BaseDevContent::AddInputWidget(std::string label, Action<const std::string&> setValue) {
    // The nullopt keeps "no default" apart from a default that is an empty string. In the number
    // builders below it keeps it apart from a default of 0.
    return Add<InputWidget>(std::move(label), std::nullopt, std::move(setValue));
}

BaseDevContent& BaseDevContent::AddInputWidget(std::string label, std::string defaultValue,
                                               Action<const std::string&> setValue) {
    return Add<InputWidget>(std::move(label), std::move(defaultValue), std::move(setValue));
}

BaseDevContent& BaseDevContent::AddInputIntWidget(std::string label, Action<int> setValue) {
    return Add<InputIntWidget>(std::move(label), std::nullopt, std::move(setValue));
}

BaseDevContent& BaseDevContent::AddInputIntWidget(std::string label, int defaultValue, Action<int> setValue) {
    return Add<InputIntWidget>(std::move(label), defaultValue, std::move(setValue));
}

BaseDevContent& BaseDevContent::AddInputFloatWidget(std::string label, Action<float> setValue) {
    return Add<InputFloatWidget>(std::move(label), std::nullopt, std::move(setValue));
}

BaseDevContent& BaseDevContent::AddInputFloatWidget(std::string label, float defaultValue, Action<float> setValue) {
    return Add<InputFloatWidget>(std::move(label), defaultValue, std::move(setValue));
}

BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                                Action<const std::string&> onValueChange) {
    // Add returns the content, so AddSwitch is used to get at the new row itself. The three
    // overloads differ only in which callback of that row they fill.
    AddSwitch(std::move(label), std::move(items), currentIndex).onValueChange = std::move(onValueChange);
    return *this;
}

BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                                Action<int> onIndexChange) {
    AddSwitch(std::move(label), std::move(items), currentIndex).onIndexChange = std::move(onIndexChange);
    return *this;
}

BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                                Action<int, const std::string&> onChange) {
    AddSwitch(std::move(label), std::move(items), currentIndex).onChange = std::move(onChange);
    return *this;
}

BaseDevContent& BaseDevContent::AddTumblerWidget(std::string label, bool isOn, Action<bool> onChange) {
    return Add<TumblerWidget>(std::move(label), isOn, std::move(onChange));
}

BaseDevContent& BaseDevContent::AddSeparator(std::string label) {
    return Add<SeparatorWidget>(std::move(label));
}

BaseDevContent& BaseDevContent::AddSlider(std::string label, float value, float minValue, float maxValue,
                                          Action<float> onChange) {
    return Add<SliderWidget>(std::move(label), value, minValue, maxValue, std::move(onChange));
}

void BaseDevContent::DevMenuSettings_OnOutlineColorChanged() {
    for (const auto& widget : widgets)
        widget->UpdateOutlineColor();
}

void BaseDevContent::ChangeMenuOpacity(float value) {
    // An override that leaves out this call also keeps the slider's value from the listeners of
    // the shared event.
    OnChangeMenuOpacity().Raise(value);
}

SwitchWidget& BaseDevContent::AddSwitch(std::string label, Texts items, int currentIndex) {
    Add<SwitchWidget>(std::move(label), std::move(items), currentIndex);
    // The cast holds because Add has just put a SwitchWidget at the back. The reference outlives
    // later growth of the list, since the vector moves the owning pointers and not the widgets.
    return static_cast<SwitchWidget&>(*widgets.back());
}

SceneObject* BaseDevContent::FindWidgetObject(const std::optional<std::string>& widgetInstanceName) const {
    // The projection reads the name through the owning pointer. The search stops at the first
    // match, so a later row with the same name is not returned.
    const auto found = std::ranges::find(widgets, widgetInstanceName, &Widget::instanceName);
    return found == widgets.end() ? nullptr : (*found)->InstantiatedWidget();
}

OptionalDevContent::OptionalDevContent(Texts backgrounds, int currentIndex, Color currentColor) {
    // The order of the chain is the order of the rows, after the base's slider. The handlers are
    // pure virtual, but a pointer to a virtual method is resolved at the call, so the derived
    // override runs; no row may call one before the derived object is built. The switch callback
    // spells out its Action type because a braced pair alone would not choose between the three
    // AddSwitchWidget overloads.
    AddButtonWidget("Unlock all", "UNLOCK", {this, &OptionalDevContent::OnUnlockAll})
        .AddTumblerWidget("UI/UX", true, {this, &OptionalDevContent::OnChangeUIUX})
        .AddSwitchWidget("Background", std::move(backgrounds), currentIndex,
                         Action<const std::string&>(this, &OptionalDevContent::OnChangeBackground))
        .AddColorWidget("BackgroundColor", currentColor, {this, &OptionalDevContent::OnChangeBackgroundColor})
        .AddSeparator("Game settings");
}

} // namespace brisklane::uatools::devmenu
