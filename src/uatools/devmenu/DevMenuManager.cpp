/*
 * Fills the menu from a content's descriptors, trying each against the known kinds until one fits
 * and then calling the matching method of DevMenu.
 */
#include "uatools/devmenu/DevMenuManager.h"

#include "uatools/devmenu/DevCanvas.h"
#include "uatools/devmenu/DevMenu.h"

namespace brisklane::uatools::devmenu {

namespace {

// Returns whether the widget was of this kind; a null widget is of none.
template <class Kind>
bool TryAdd(Widget* widget, void (DevMenu::*add)(Kind&)) {
    auto* ofKind = dynamic_cast<Kind*>(widget);
    if (ofKind)
        (DevCanvas::Resource().Instance().DevMenu().*add)(*ofKind);
    return ofKind != nullptr;
}

template <class... Kinds>
void AddByKind(Widget* widget, void (DevMenu::*... adds)(Kinds&)) {
    // The fold stops at the first match, so a widget gets one row at most.
    if (!(TryAdd(widget, adds) || ...))
        throw NotSupportedError("The developer menu has no row for this kind of widget.");
}

} // namespace

void DevMenuManager::Initialize(BaseDevContent& baseDevContent) {
    DevCanvas::Resource().Instantiate();
    // Rows are added to those already there; a second call for the same content repeats them.
    for (const auto& widget : baseDevContent.Widgets())
        AddByKind(widget.get(), &DevMenu::AddButton, &DevMenu::AddColor, &DevMenu::AddInputField, &DevMenu::AddSwitcher,
                  &DevMenu::AddTumbler, &DevMenu::AddSeparator, &DevMenu::AddSlider, &DevMenu::AddCameraPreset,
                  &DevMenu::AddColorScheme, &DevMenu::AddDropdown, &DevMenu::AddRadioButtons);
}

void DevMenuManager::HideDevMenu() {
    // Instance makes the canvas first if there is none.
    DevCanvas::Resource().Instance().ChangeDevMenuVisibility(false);
}

} // namespace brisklane::uatools::devmenu
