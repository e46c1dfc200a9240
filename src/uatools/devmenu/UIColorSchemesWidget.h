#pragma once

#include "uatools/devmenu/ColorScheme.h"
#include "uatools/devmenu/UIWidgets.h"

namespace brisklane::uatools::devmenu {

/// Chooses a scheme of the storage, one of its presets and one of that preset's colours, and edits the colour in place.
class UIColorSchemesWidget final : public Component {
public:
    static void Describe(TypeBuilder<UIColorSchemesWidget>& type);

    /// Hides the widget when there are no schemes. The first is applied at the end of the first frame in which the
    /// widget shows. The callback takes the edited colour and its scheme's id.
    void Init(Action<Color, int> onChange);

private:
    void OnLateUpdate() override;
    void SubscribeUIEvents();
    void EnumerateSchemesData();
    void SetupSchemeControls();
    void OnChangeColorScheme(int index);
    void OnChangePreset(int index);
    void OnAdapterPropertyChanged(int index);
    void OnColorChanged(Color color);
    void OnRevertPreset();
    /// Null when the preset lacks the slot.
    [[nodiscard]] Color* EditedColor() const;

    Handle<Dropdown> schemesList;
    Handle<Dropdown> presetsList;
    Handle<Dropdown> propertiesList;
    Handle<UIColorWidget> colorWidget;
    Handle<Button> revertButton;
    Handle<RawImage> gradientImage;

    /// Both point into the storage, which lasts for the run.
    ColorScheme* currentScheme = nullptr;
    ColorSchemePreset* currentPreset = nullptr;
    int currentAdapterProperty = -1;
    Action<Color, int> onColorChangedCallback;
    /// The first scheme is chosen at the first late step after `Init`, when the picker is ready for it.
    bool isFirstSchemeChosen = false;
    bool isInitialized = false;
};

} // namespace brisklane::uatools::devmenu
