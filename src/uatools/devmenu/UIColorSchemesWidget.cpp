/*
 * Lets the user choose a color scheme, a preset of it and one of the preset's colors, and edit
 * that color in place. Each choice narrows the next: a scheme refills the preset and property
 * lists, and a property loads its color into the color widget. An edit goes the other way, into
 * the preset's color and then through the scheme's Apply. The current scheme and preset are
 * pointers into the shared storage, so edits change the stored presets themselves. Init must come
 * first; the first scheme is applied in a later OnLateUpdate.
 */
#include "uatools/devmenu/UIColorSchemesWidget.h"

namespace brisklane::uatools::devmenu {

namespace {

const Vector2Int GradientPreviewSize{256, 8};

// The handlers don't run for the new first entry, so callers that need them call them directly.
void Refill(Dropdown& list, std::vector<std::string> options) {
    list.SetOptions(std::move(options));
    list.SetValueWithoutNotify(0);
}

} // namespace

void UIColorSchemesWidget::Describe(TypeBuilder<UIColorSchemesWidget>& type) {
    type.Field("schemesList", &UIColorSchemesWidget::schemesList, Required())
        .Field("presetsList", &UIColorSchemesWidget::presetsList, Required())
        .Field("propertiesList", &UIColorSchemesWidget::propertiesList, Required())
        .Field("colorWidget", &UIColorSchemesWidget::colorWidget, Required())
        .Field("revertButton", &UIColorSchemesWidget::revertButton, Required())
        .Field("gradientImage", &UIColorSchemesWidget::gradientImage, Required());
}

void UIColorSchemesWidget::Init(Action<Color, int> onChange) {
    // The row hides itself and stays uninitialized, so OnLateUpdate won't ask for a scheme that
    // doesn't exist.
    if (ColorSchemeStorage::Instance().Schemes().empty())
        return Owner().SetActive(false);
    for (Dropdown* list : {schemesList.Get(), presetsList.Get(), propertiesList.Get()})
        list->SetOptions({});
    SubscribeUIEvents();
    EnumerateSchemesData();
    // Stored before the color widget is given its handler, which calls it.
    onColorChangedCallback = std::move(onChange);
    colorWidget->Init("", Color::White(), {this, &UIColorSchemesWidget::OnColorChanged});
    isInitialized = true;
}

void UIColorSchemesWidget::SubscribeUIEvents() {
    schemesList->OnValueChanged.Subscribe(this, &UIColorSchemesWidget::OnChangeColorScheme);
    presetsList->OnValueChanged.Subscribe(this, &UIColorSchemesWidget::OnChangePreset);
    propertiesList->OnValueChanged.Subscribe(this, &UIColorSchemesWidget::OnAdapterPropertyChanged);
    revertButton->OnClick.Subscribe(this, &UIColorSchemesWidget::OnRevertPreset);
}

void UIColorSchemesWidget::EnumerateSchemesData() {
    std::vector<std::string> names;
    for (const ColorScheme& scheme : ColorSchemeStorage::Instance().Schemes())
        names.push_back(scheme.SchemeName());
    Refill(*schemesList, std::move(names));
}

void UIColorSchemesWidget::OnLateUpdate() {
    // Before `Init` the lists are empty.
    if (!isInitialized || std::exchange(isFirstSchemeChosen, true))
        return;
    OnChangeColorScheme(0);
    // A scheme without presets has nothing for these handlers to select.
    if (!currentScheme->Presets().empty()) {
        OnChangePreset(0);
        OnAdapterPropertyChanged(0);
    }
}

void UIColorSchemesWidget::SetupSchemeControls() {
    auto& presets = currentScheme->Presets();
    currentPreset = presets.empty() ? nullptr : &presets.front();
    // No slot is chosen yet, so EditedColor returns null until OnAdapterPropertyChanged sets one.
    currentAdapterProperty = -1;

    std::vector<std::string> aliases;
    for (const ColorSchemePreset& preset : presets)
        aliases.push_back(preset.presetAlias);
    Refill(*presetsList, std::move(aliases));
    // A list with a single entry offers no choice and is hidden.
    presetsList->Owner().SetActive(presets.size() > 1);

    std::vector<std::string> slots;
    // Color names are listed only if the scheme gives access to its colors and has a preset to
    // edit.
    if (const IColorAccess* access = currentScheme->ColorAccess(); access && currentPreset)
        for (int slot = 0; slot < access->ColorsCount(); ++slot)
            slots.push_back(access->GetColorFieldNameByIndex(slot));
    // Passes a copy, as the names are still needed below.
    Refill(*propertiesList, slots);
    propertiesList->Owner().SetActive(!slots.empty());
    if (!slots.empty())
        OnAdapterPropertyChanged(0);

    gradientImage->Owner().SetActive(currentScheme->IsNeedDrawGradient());
}

void UIColorSchemesWidget::OnChangeColorScheme(int index) {
    // An index outside the schemes throws.
    currentScheme = &ColorSchemeStorage::Instance().Schemes().at(index);
    // Sets currentPreset, so it has to run before the preset is applied.
    SetupSchemeControls();
    if (!currentPreset)
        return;
    currentScheme->Apply(*currentPreset);
    if (currentScheme->IsNeedDrawGradient())
        gradientImage->SetTexture(ShaderUtils::GenerateTextureFromGradient(
            currentPreset->gradient, GradientPreviewSize.x, GradientPreviewSize.y));
}

void UIColorSchemesWidget::OnChangePreset(int index) {
    currentPreset = &currentScheme->Presets().at(index);
    // Each preset starts at its first color; the list is set silently and the handler is called
    // below.
    propertiesList->SetValueWithoutNotify(0);
    currentScheme->Apply(*currentPreset);
    OnAdapterPropertyChanged(0);
}

void UIColorSchemesWidget::OnAdapterPropertyChanged(int index) {
    currentAdapterProperty = index;
    const IColorAccess* access = currentScheme->ColorAccess();
    colorWidget->SetLabel(access ? access->GetColorFieldNameByIndex(index) : "");
    // If the preset has no color for this slot, the widget keeps the color it had and only the
    // label changes.
    if (const Color* color = EditedColor())
        colorWidget->SetCurrentColor(*color);
}

void UIColorSchemesWidget::OnColorChanged(Color color) {
    if (!currentScheme)
        return;
    // The callback is told of the color even if no slot is being edited, and before the preset is
    // changed.
    onColorChangedCallback(color, currentScheme->SchemeId());
    // The pointer leads into the preset, so this write is what Apply then shows.
    if (Color* edited = EditedColor()) {
        *edited = color;
        currentScheme->Apply(*currentPreset);
    }
}

void UIColorSchemesWidget::OnRevertPreset() {
    if (currentScheme)
        currentScheme->RevertChanges();
}

Color* UIColorSchemesWidget::EditedColor() const {
    // A preset may hold fewer colors than the scheme has names: with 3 colors, slots 0 to 2 can be
    // edited and slot 3 gives null.
    const bool hasSlot =
        currentPreset && currentAdapterProperty >= 0 && currentAdapterProperty < std::ssize(currentPreset->colors);
    return hasSlot ? &currentPreset->colors[currentAdapterProperty] : nullptr;
}

} // namespace brisklane::uatools::devmenu
