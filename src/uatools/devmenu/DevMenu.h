/*
 * Declares the panel that holds the rows, with one public method for each kind of descriptor. They
 * share a private template, and the descriptors are taken by mutable reference because each is
 * given its row.
 */
#pragma once

#include "engine/ui/Button.h"
#include "uatools/devmenu/Widgets.h"

namespace brisklane::uatools::devmenu {

/// The menu's panel. Each `Add` makes the UI of a row at the end of the list, and tells the descriptor of it.
class DevMenu final : public Component {
public:
    // DevCanvas subscribes to this to hide the panel and bring the button back.
    Event<> OnClose;

    static void Describe(TypeBuilder<DevMenu>& type);

    /// The alpha of the panel's background.
    void SetOpacity(float value);
    void OnCloseButtonClick() { OnClose.Raise(); }

    void AddButton(ButtonWidget& widget);
    void AddColor(ColorWidget& widget);
    void AddInputField(InputWidget& widget);
    void AddSwitcher(SwitchWidget& widget);
    void AddTumbler(TumblerWidget& widget);
    void AddSeparator(SeparatorWidget& widget);
    void AddSlider(SliderWidget& widget);
    void AddCameraPreset(StaticCameraPresetWidget& widget);
    void AddColorScheme(ColorSchemeWidget& widget);
    void AddDropdown(DropdownWidget& widget);
    void AddRadioButtons(RadioButtonsWidget& widget);

private:
    void OnCreate() override;
    // Defined in DevMenu.cpp, so it can be instantiated only there.
    template <class UiWidget, class... Args>
    void Add(Widget& widget, const SceneObject& widgetTemplate, const Args&... initArguments);

    Handle<Button> buttonClose;
    Handle<Transform> widgetsParent;
    // May be null; SetOpacity then does nothing.
    Handle<Image> menuOpacityImage;
    // This and the templates below must each carry the UI component that their method requires,
    // such as UIButtonWidget here.
    Handle<SceneObject> buttonTemplate;
    Handle<SceneObject> switchTemplate;
    Handle<SceneObject> colorTemplate;
    Handle<SceneObject> inputTemplate;
    Handle<SceneObject> tumblerTemplate;
    Handle<SceneObject> separatorTemplate;
    Handle<SceneObject> sliderTemplate;
    Handle<SceneObject> cameraToolsTemplate;
    Handle<SceneObject> colorSchemesTemplate;
    Handle<SceneObject> dropdownTemplate;
    Handle<SceneObject> radioButtonsTemplate;
};

} // namespace brisklane::uatools::devmenu
