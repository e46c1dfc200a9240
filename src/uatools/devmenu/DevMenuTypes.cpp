/*
 * Registers the types that the menu is made of in a single call: the canvas and panel, the
 * controls, the row widgets, the camera presets, the color scheme types and the example's starter.
 * The headers are included because the list names their classes.
 */
#include "uatools/devmenu/DevMenuTypes.h"

#include "uatools/devmenu/CameraPresets.h"
#include "uatools/devmenu/DevCanvas.h"
#include "uatools/devmenu/DevMenu.h"
#include "uatools/devmenu/DevMenuManager.h"
#include "uatools/devmenu/UICameraUtilsWidget.h"
#include "uatools/devmenu/UIColorSchemesWidget.h"

namespace brisklane::uatools::devmenu {

void RegisterDevMenuTypes() {
    RegisterTypes<DevCanvas, DevMenu, DraggableButton, RadioButtons, AnchorResizeHandle, Box2dColliderScaler,
                  UIButtonWidget, UIColorWidget, UIDropdownWidget, UIInputWidget, UIRadioButtonsWidget,
                  UISeparatorWidget, UISliderWidget, UISwitchWidget, UITumblerWidget, UICameraUtilsWidget,
                  UIColorSchemesWidget, StaticCameraPresets, SchemeAdapter, MaterialSchemeAdapter,
                  ColorSchemeTargetMarker, ColorSchemeTestMain>();
}

} // namespace brisklane::uatools::devmenu
