/*
 * Lets the user recolour working copies of the authored schemes, and turns the colours of those
 * copies into JSON and back. The lists drive each other through their callbacks: a scheme fills
 * the presets and targets, a target fills the parameters, and a preset or parameter brings its
 * colour into the colour widget. An edit there goes back into the copy, which repaints. The model
 * keeps no schemes itself but reaches those of the view it is bound to.
 */
#include "uatools/uamenu/ColorSchemeWidget.h"

#include "uatools/uamenu/ColorSchemeManager.h"
#include "uatools/uamenu/Labels.h"

namespace brisklane::uatools::uamenu {

namespace {

// Stores ids and colours alone, as in {"id": "s", "presets": [{"id": "p", "colors": {"t.0":
// ...}}]}. Names, targets and the chosen preset come from the asset on the next run.
JsonValue Write(const ColorScheme& scheme) {
    JsonValue::Array presets;
    for (const ColorSchemePreset& preset : scheme.presets) {
        JsonValue::Object colors;
        for (const auto& [colorId, color] : preset.colors)
            colors[colorId] = Serializer::Write(color);
        presets.emplace_back(JsonValue::Object{{"id", preset.id}, {"colors", std::move(colors)}});
    }
    return JsonValue::Object{{"id", scheme.id}, {"presets", std::move(presets)}};
}

// Matches by id and not by position, so stored colours still find their scheme or preset after the
// authored lists have been reordered. The pointer leads into `items`; it is null when no id
// matches.
template <class T>
T* FindCounterpart(std::vector<T>& items, const JsonValue& stored) {
    const auto found = std::ranges::find(items, Serializer::Read<std::string>(stored.Get("id")), &T::id);
    return found == items.end() ? nullptr : &*found;
}

// Goes through the scheme's `SetColor` instead of writing to the map, because that repaints when
// the preset is the active one. Colours of the other presets show once their preset is chosen.
void Restore(ColorScheme& scheme, const JsonValue& stored) {
    for (const JsonValue& storedPreset : stored.Get("presets").AsArray())
        if (ColorSchemePreset* preset = FindCounterpart(scheme.presets, storedPreset))
            for (const auto& [colorId, color] : storedPreset.Get("colors").AsObject())
                scheme.SetColor(*preset, colorId, Serializer::Read<Color>(color));
}

template <class T>
Texts DisplayNamesOf(const std::vector<T>& items) {
    Texts names;
    for (const T& item : items)
        names.push_back(item.displayName);
    return names;
}

// Passing through -1 makes the selection a change even if the index is the old one. Moving from
// preset 0 of one scheme to preset 0 of the next goes 0, -1, 0, and the callback picks up the new
// scheme's preset.
void Refill(DropdownModel& list, Texts options, int selected = 0) {
    list.SetOptions(std::move(options));
    list.SetValue(-1);
    list.SetValue(selected);
}

} // namespace

// The cast gives null both for no view and for a view of another type.
std::vector<ColorScheme>* ColorSchemeModel::ColorSchemes() const {
    auto* view = dynamic_cast<ColorSchemeView*>(widgetInstance.Get());
    return view ? &view->colorSchemes : nullptr;
}

// Null is what `Properties` writes when no view was bound, so there is nothing to restore from it.
void ColorSchemeModel::PopulateData(const JsonValue& storedSchemes) const {
    if (!ColorSchemes() || storedSchemes.IsNull())
        return;
    for (const JsonValue& stored : storedSchemes.AsArray())
        if (ColorScheme* scheme = FindCounterpart(*ColorSchemes(), stored))
            Restore(*scheme, stored);
}

// Without a view the value stays null; a view without schemes gives an empty array.
WidgetModel::StoredProperties ColorSchemeModel::Properties() {
    JsonValue written;
    if (const auto* schemes = ColorSchemes()) {
        written = JsonValue::Array();
        for (const ColorScheme& scheme : *schemes)
            written.AsArray().push_back(Write(scheme));
    }
    return {{"ColorSchemes", std::move(written), [this](const JsonValue& stored) { PopulateData(stored); }}};
}

void ColorSchemeView::Describe(TypeBuilder<ColorSchemeView>& type) {
    type.Base<WidgetView>()
        .Field("schemesList", &ColorSchemeView::schemesList, Required())
        .Field("presetsList", &ColorSchemeView::presetsList, Required())
        .Field("targetsList", &ColorSchemeView::targetsList, Required())
        .Field("propertiesList", &ColorSchemeView::propertiesList, Required())
        .Field("colorWidget", &ColorSchemeView::colorWidget, Required());
}

void ColorSchemeView::Init(const std::shared_ptr<WidgetModel>& /*model*/) {
    const ColorSchemeManager* manager = ColorSchemeManager::Instance();
    // Leaves before any model is made, with an empty working list.
    if (!manager || manager->ColorSchemes().empty())
        return Owner().SetActive(false);
    // Edits go into these copies, so the asset keeps the authored colours that `ActualizeColor`
    // offers as defaults.
    colorSchemes = CloneColorSchemes(manager->ColorSchemes());

    colorWidgetModel = MakeModel<ColorModel>(Labels::Color);
    // Set before the callback is attached, so that this white is not reported as a change.
    colorWidgetModel->SetValue(Color::White());
    colorWidgetModel->onChange = {this, &ColorSchemeView::OnColorChanged};
    colorWidget->Bind(colorWidgetModel);
    presetsModel = BindList(*presetsList, Labels::Preset, &ColorSchemeView::OnPresetChanged);
    targetsModel = BindList(*targetsList, Labels::Target, &ColorSchemeView::OnTargetChanged);
    propertiesModel = BindList(*propertiesList, Labels::Parameter, &ColorSchemeView::OnPropertyChanged);

    // A single scheme offers no choice, but its hidden list is still bound and filled, because
    // selecting its one option is what fills the others.
    schemesList->Owner().SetActive(colorSchemes.size() > 1);
    schemesModel = BindList(*schemesList, Labels::ColorScheme, &ColorSchemeView::OnColorSchemeChanged);
    // This selects the first scheme and runs the callbacks of the other lists at once, so all
    // their models must exist by now.
    EnumerateSchemesData();
    isInitialized = true;
}

std::shared_ptr<DropdownModel> ColorSchemeView::BindList(DropdownView& view, const char* caption,
                                                         void (ColorSchemeView::*select)(int)) {
    auto list = MakeModel<DropdownModel>(caption);
    list->SetValue(-1);
    list->onIndexChange = {this, select};
    view.Bind(list);
    return list;
}

std::vector<ColorScheme> ColorSchemeView::CloneColorSchemes(const std::vector<ColorScheme>& authored) {
    std::vector<ColorScheme> clones = authored;
    for (ColorScheme& clone : clones)
        clone.activePreset = 0;
    return clones;
}

void ColorSchemeView::EnumerateSchemesData(int selected) {
    Refill(*schemesModel, DisplayNamesOf(colorSchemes), selected);
}

void ColorSchemeView::EnumeratePresetData(int selected) {
    Refill(*presetsModel, DisplayNamesOf(currentScheme->presets), selected);
}

void ColorSchemeView::EnumerateTargetsData(int selected) {
    Refill(*targetsModel, DisplayNamesOf(currentScheme->targets), selected);
}

void ColorSchemeView::EnumerateTargetProperties(int selected) {
    Refill(*propertiesModel, currentTarget->ShaderParams(), selected);
}

void ColorSchemeView::OnColorSchemeChanged(int index) {
    currentScheme = &colorSchemes[index];
    // A scheme without presets or targets selects none, and must not be left with those of the last.
    currentPreset = nullptr;
    currentTarget = nullptr;
    // Without targets nothing refills this list, and it would go on showing the last scheme's
    // parameters.
    propertiesModel->SetOptions({});
    // No target is set yet, so selecting the preset repaints but shows no colour in the widget.
    // The targets follow: selecting one fills the parameters, selecting a parameter calls
    // `ActualizeColor`, and by then preset, target and index belong together.
    EnumeratePresetData(currentScheme->activePreset);
    EnumerateTargetsData();
}

void ColorSchemeView::OnPresetChanged(int index) {
    currentPreset = &currentScheme->presets[index];
    // Must come before `ActualizeColor`, which finds the authored preset by `activePreset`.
    currentScheme->SetActivePreset(index);
    ActualizeColor();
}

void ColorSchemeView::OnTargetChanged(int index) {
    currentTarget = &currentScheme->targets[index];
    EnumerateTargetProperties();
}

void ColorSchemeView::OnPropertyChanged(int index) {
    currentParameterIndex = index;
    ActualizeColor();
}

void ColorSchemeView::OnColorChanged(Color color) {
    if (isInitialized && currentPreset && currentTarget)
        currentScheme->SetColor(*currentPreset, *currentTarget, currentParameterIndex, color);
}

void ColorSchemeView::ActualizeColor() {
    // A target without parameters has a count of 0, so even index 0 stops here.
    if (!currentPreset || !currentTarget || currentParameterIndex >= currentTarget->ParamCount())
        return;
    const auto colorId = currentTarget->GetColorId(currentParameterIndex);
    const auto color = currentPreset->GetColor(colorId);
    if (!color)
        return;
    // The copies stand in the same order as the authored schemes, so the position in one list
    // serves for the other: the third copy has offset 2 and belongs to authored scheme 2. Sorting,
    // adding or removing copies would break this.
    const ColorScheme& authored = ColorSchemeManager::Instance()->ColorSchemes()[currentScheme - colorSchemes.data()];
    colorWidgetModel->SetDefaultColor(authored.presets[currentScheme->activePreset].GetColor(colorId).value_or(*color));
    colorWidgetModel->SetValue(*color);
}

} // namespace brisklane::uatools::uamenu
