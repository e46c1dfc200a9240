#pragma once

#include "uatools/uamenu/ColorScheme.h"
#include "uatools/uamenu/Views.h"

namespace brisklane::uatools::uamenu {

/// Stores the colours of its view's working schemes.
class ColorSchemeModel final : public WidgetModel {
public:
    ColorSchemeModel() { id = "color_scheme_model"; }

    /// Null while no view is bound.
    [[nodiscard]] std::vector<ColorScheme>* ColorSchemes() const;
    /// Skips the stored schemes and presets that the working list lacks.
    void PopulateData(const JsonValue& storedSchemes) const;

private:
    StoredProperties Properties() override;
};

/// Edits one colour, chosen by scheme, preset, target and parameter. It works on copies of the authored schemes, and
/// hides itself when there are none.
class ColorSchemeView final : public WidgetView {
public:
    static void Describe(TypeBuilder<ColorSchemeView>& type);

private:
    friend class ColorSchemeModel;

    void Init(const std::shared_ptr<WidgetModel>& model) override;
    std::shared_ptr<DropdownModel> BindList(DropdownView& view, const char* caption,
                                            void (ColorSchemeView::*select)(int));
    /// Copies of the authored schemes, each on its first preset.
    [[nodiscard]] static std::vector<ColorScheme> CloneColorSchemes(const std::vector<ColorScheme>& authored);
    /// Each of these four refills its list and selects an option, which calls back even if its index stays the same.
    void EnumerateSchemesData(int selected = 0);
    void EnumeratePresetData(int selected = 0);
    void EnumerateTargetsData(int selected = 0);
    void EnumerateTargetProperties(int selected = 0);
    void OnColorSchemeChanged(int index);
    void OnPresetChanged(int index);
    void OnTargetChanged(int index);
    void OnPropertyChanged(int index);
    void OnColorChanged(Color color);
    void ActualizeColor();

    Handle<DropdownView> schemesList;
    Handle<DropdownView> presetsList;
    Handle<DropdownView> targetsList;
    Handle<DropdownView> propertiesList;
    Handle<ColorView> colorWidget;

    std::shared_ptr<ColorModel> colorWidgetModel;
    std::shared_ptr<DropdownModel> schemesModel;
    std::shared_ptr<DropdownModel> presetsModel;
    std::shared_ptr<DropdownModel> targetsModel;
    std::shared_ptr<DropdownModel> propertiesModel;

    /// Colours that the widget shows while it is being built are no edits.
    bool isInitialized = false;
    /// Filled once; the three below point into it.
    std::vector<ColorScheme> colorSchemes;
    ColorScheme* currentScheme = nullptr;
    ColorSchemePreset* currentPreset = nullptr;
    const Target* currentTarget = nullptr;
    int currentParameterIndex = 0;
};

} // namespace brisklane::uatools::uamenu
