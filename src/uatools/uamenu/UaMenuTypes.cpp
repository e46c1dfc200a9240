/*
 * Hands the menu's component types, those of the example included, to RegisterTypes in a single
 * call. The list is written out by hand, so a new component has to be added to it to be registered
 * here.
 */
#include "uatools/uamenu/UaMenuTypes.h"

#include "uatools/uamenu/AbTestWidget.h"
#include "uatools/uamenu/ColorSchemeManager.h"
#include "uatools/uamenu/ColorSchemeWidget.h"
#include "uatools/uamenu/Example.h"
#include "uatools/uamenu/SafeArea.h"

namespace brisklane::uatools::uamenu {

void RegisterUaMenuTypes() {
    RegisterTypes<DevContent, Popup, SafeArea, Tab, TabPanel, TabsWidget, AbTestView, ButtonView, CameraUtilitiesView,
                  ColorSchemeView, ColorView, DropdownView, InputView, RadioView, SeparatorView, SliderView, SwitchView,
                  TransformView, TumblerView, Vector2View, Vector3View, WidgetGroupView, ColorSchemeListener,
                  TestDevContent, Rotator, TrailMover>();
}

} // namespace brisklane::uatools::uamenu
