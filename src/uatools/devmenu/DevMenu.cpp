/*
 * Turns widget descriptors into rows of the menu. Each typed method picks a template and the
 * descriptor's values, and the private Add does the shared work of making the object, setting it
 * up and handing it to the descriptor. The close button only raises OnClose; the panel doesn't
 * hide itself but leaves that to DevCanvas.
 */
#include "uatools/devmenu/DevMenu.h"

#include "uatools/devmenu/UICameraUtilsWidget.h"
#include "uatools/devmenu/UIColorSchemesWidget.h"
#include "uatools/devmenu/UIWidgets.h"

namespace brisklane::uatools::devmenu {

void DevMenu::Describe(TypeBuilder<DevMenu>& type) {
    // The background image is the one field that isn't required, which is why SetOpacity checks it
    // for null.
    type.Field("buttonClose", &DevMenu::buttonClose, Required())
        .Field("widgetsParent", &DevMenu::widgetsParent, Required())
        .Field("menuOpacityImage", &DevMenu::menuOpacityImage)
        .Field("buttonTemplate", &DevMenu::buttonTemplate, Required())
        .Field("switchTemplate", &DevMenu::switchTemplate, Required())
        .Field("colorTemplate", &DevMenu::colorTemplate, Required())
        .Field("inputTemplate", &DevMenu::inputTemplate, Required())
        .Field("tumblerTemplate", &DevMenu::tumblerTemplate, Required())
        .Field("separatorTemplate", &DevMenu::separatorTemplate, Required())
        .Field("sliderTemplate", &DevMenu::sliderTemplate, Required())
        .Field("cameraToolsTemplate", &DevMenu::cameraToolsTemplate, Required())
        .Field("colorSchemesTemplate", &DevMenu::colorSchemesTemplate, Required())
        .Field("dropdownTemplate", &DevMenu::dropdownTemplate, Required())
        .Field("radioButtonsTemplate", &DevMenu::radioButtonsTemplate, Required());
}

void DevMenu::SetOpacity(float value) {
    if (menuOpacityImage)
        menuOpacityImage->SetAlpha(value);
}

// The template's own object must carry UiWidget. The arguments go to its Init in the order given,
// and the compiler won't notice two of the same type being swapped.
template <class UiWidget, class... Args>
void DevMenu::Add(Widget& widget, const SceneObject& widgetTemplate, const Args&... initArguments) {
    SceneObject& object = Instantiate(widgetTemplate, widgetsParent);
    object.RequireComponent<UiWidget>().Init(initArguments...);
    // Comes after Init, so the descriptor is given a row that is already set up.
    widget.SetInstantiatedWidget(&object);
}

void DevMenu::AddButton(ButtonWidget& widget) {
    Add<UIButtonWidget>(widget, *buttonTemplate, widget.label, widget.text, widget.onClick);
}

void DevMenu::AddColor(ColorWidget& widget) {
    Add<UIColorWidget>(widget, *colorTemplate, widget.label, widget.currentColor, widget.onChange);
}

void DevMenu::AddInputField(InputWidget& widget) {
    // A descriptor without a default value starts with an empty text.
    Add<UIInputWidget>(widget, *inputTemplate, widget.label, widget.defaultValue.value_or(""), widget.setValue);
}

void DevMenu::AddSwitcher(SwitchWidget& widget) {
    Add<UISwitchWidget>(widget, *switchTemplate, widget.label, widget.items, widget.currentIndex, widget.onValueChange,
                        widget.onIndexChange, widget.onChange);
}

void DevMenu::AddTumbler(TumblerWidget& widget) {
    Add<UITumblerWidget>(widget, *tumblerTemplate, widget.label, widget.isOn, widget.onChange);
}

void DevMenu::AddSeparator(SeparatorWidget& widget) {
    Add<UISeparatorWidget>(widget, *separatorTemplate, widget.label);
}

void DevMenu::AddSlider(SliderWidget& widget) {
    // The value goes before its limits: 5 in a range from 0 to 10 is passed as 5, 0, 10.
    Add<UISliderWidget>(widget, *sliderTemplate, widget.label, widget.value, widget.minValue, widget.maxValue,
                        widget.onChange);
}

void DevMenu::AddCameraPreset(StaticCameraPresetWidget& widget) {
    // Init takes nothing from the descriptor, as the tools find the cameras and the presets
    // themselves.
    Add<UICameraUtilsWidget>(widget, *cameraToolsTemplate);
}

void DevMenu::AddColorScheme(ColorSchemeWidget& widget) {
    // Init deactivates the row when no color schemes are stored; the descriptor is still given the
    // object.
    Add<UIColorSchemesWidget>(widget, *colorSchemesTemplate, widget.onChange);
}

void DevMenu::AddDropdown(DropdownWidget& widget) {
    // Here and in AddRadioButtons the callback goes before the selected index.
    Add<UIDropdownWidget>(widget, *dropdownTemplate, widget.label, widget.options, widget.onChange,
                          widget.selectedIndex);
}

void DevMenu::AddRadioButtons(RadioButtonsWidget& widget) {
    Add<UIRadioButtonsWidget>(widget, *radioButtonsTemplate, widget.label, widget.options, widget.onChange,
                              widget.selectedIndex);
}

void DevMenu::OnCreate() {
    buttonClose->OnClick.Subscribe(this, &DevMenu::OnCloseButtonClick);
}

} // namespace brisklane::uatools::devmenu
