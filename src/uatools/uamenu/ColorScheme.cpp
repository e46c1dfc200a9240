/*
 * Holds colour schemes as targets, whose parameters each have a colour id, and presets, which map
 * those ids to colours. Adding or removing a target or parameter updates every preset, so that the
 * presets keep a colour for each slot. Reads go through the active preset. Choosing a preset, or
 * changing a colour of the active one, is announced to `ColorSchemeManager` after the data has
 * changed.
 */
#include "uatools/uamenu/ColorScheme.h"

#include "uatools/uamenu/ColorSchemeManager.h"
#include "uatools/uamenu/Widget.h"

namespace brisklane::uatools::uamenu {

namespace {

void AddWhiteFor(const Target& target, ColorSchemePreset& preset) {
    // The index is never negative here, so `GetColorId` always has a value to dereference.
    for (int index = 0; index < target.ParamCount(); ++index)
        preset.SetColor(*target.GetColorId(index), Color::White());
}

} // namespace

void MaterialAdapter::Describe(TypeBuilder<MaterialAdapter>& type) {
    type.Field("material", &MaterialAdapter::material).Field("shaderParams", &MaterialAdapter::shaderParams);
}

void MaterialSet::Describe(TypeBuilder<MaterialSet>& type) {
    type.Field("adapters", &MaterialSet::adapters).Field("displayParams", &MaterialSet::displayParams);
}

// A name given in `displayParams` wins; a blank one is filled from the first adapter that has a
// name at that position. With names "" and "Glow" and an adapter listing "A" and "B", the result
// is "A" and "Glow".
std::vector<std::string> MaterialSet::DisplayNames() const {
    std::vector<std::string> names = displayParams;
    for (const MaterialAdapter& adapter : adapters)
        for (size_t i = 0; i < std::min(names.size(), adapter.shaderParams.size()); ++i)
            if (names[i].empty())
                names[i] = adapter.shaderParams[i];
    return names;
}

std::vector<std::shared_ptr<Material>> MaterialSet::Materials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (const MaterialAdapter& adapter : adapters)
        if (adapter.material)
            materials.push_back(adapter.material);
    return materials;
}

// Fits the list to the longest adapter, one entry at a time, because the scheme works out the
// affected slot from the target's current parameter count. `target` must be the one that owns this
// set. Growing from 2 to 4 adds slots 2 and 3; shrinking back removes slot 3, then 2.
void MaterialSet::RecalculateDisplayParams(ColorScheme& scheme, const Target& target) {
    size_t count = 0;
    for (const MaterialAdapter& adapter : adapters)
        count = std::max(count, adapter.shaderParams.size());
    while (displayParams.size() < count) {
        displayParams.emplace_back();
        scheme.AddParamToTarget(target);
    }
    while (displayParams.size() > count) {
        displayParams.pop_back();
        scheme.RemoveParamFromTarget(target);
    }
}

void Target::Describe(TypeBuilder<Target>& builder) {
    builder.Field("displayName", &Target::displayName)
        .Field("id", &Target::id, Required())
        .Field("type", &Target::type)
        .Field("materialSet", &Target::materialSet);
}

// Undoes `GetColorId` by cutting at the first `IdClue`. Without one, `find` gives `npos` and the
// whole text comes back.
std::string Target::ColorIdToTargetId(const std::string& colorId) {
    return colorId.substr(0, colorId.find(IdClue));
}

// The position of a name in this list is its parameter index, and so part of the colour id.
// Reordering the names would attach stored colours to other parameters.
std::vector<std::string> Target::ShaderParams() const {
    switch (type) {
    case TargetTypes::LineRenderer:
    case TargetTypes::TrailRenderer: return {TrailParams.begin(), TrailParams.end()};
    case TargetTypes::SpriteRenderer:
    case TargetTypes::UiGraphic: return {SpriteParams.begin(), SpriteParams.end()};
    default: return materialSet.DisplayNames();
    }
}

// Joins the target's id, `IdClue` and the index. Only negative indexes are refused:
// `RemoveParamFromTarget` needs the id of a slot just past the end.
std::optional<std::string> Target::GetColorId(int paramIndex) const {
    return paramIndex < 0 ? std::nullopt : std::optional(id + IdClue + std::to_string(paramIndex));
}

// When two parameters share a name, the first one is found.
std::optional<std::string> Target::GetColorId(std::string_view paramName) const {
    const std::vector<std::string> names = ShaderParams();
    const auto found = std::ranges::find(names, paramName);
    return found == names.end() ? std::nullopt : GetColorId(static_cast<int>(found - names.begin()));
}

void ColorSchemePreset::Describe(TypeBuilder<ColorSchemePreset>& type) {
    type.Field("displayName", &ColorSchemePreset::displayName)
        .Field("id", &ColorSchemePreset::id, Required())
        .Field("colorKeys", &ColorSchemePreset::colorKeys)
        .Field("colorVals", &ColorSchemePreset::colorVals);
}

// A missing id and an id without a colour give the same empty result.
std::optional<Color> ColorSchemePreset::GetColor(const std::optional<std::string>& colorId) const {
    const Color* color = colorId ? colors.Find(*colorId) : nullptr;
    return color ? std::optional(*color) : std::nullopt;
}

// Only the two lists are described for storage, not the map, so they are rebuilt from it here.
// Equal positions belong together.
void ColorSchemePreset::OnBeforeSerialize() {
    colorKeys.clear();
    colorVals.clear();
    for (const auto& [colorId, color] : colors) {
        colorKeys.push_back(colorId);
        colorVals.push_back(color);
    }
}

void ColorSchemePreset::OnAfterDeserialize() {
    colors.clear();
    // Entries without a partner in the other list are dropped.
    for (size_t i = 0; i < std::min(colorKeys.size(), colorVals.size()); ++i)
        SetColor(colorKeys[i], colorVals[i]);
}

void ColorScheme::Describe(TypeBuilder<ColorScheme>& type) {
    type.Field("displayName", &ColorScheme::displayName)
        .Field("id", &ColorScheme::id, Required())
        .Field("targets", &ColorScheme::targets)
        .Field("presets", &ColorScheme::presets)
        .Field("activePreset", &ColorScheme::activePreset);
}

void ColorScheme::AddPreset() {
    // Growing the vector may move the presets, so pointers to them from before this call must not
    // be used after it.
    ColorSchemePreset& preset = presets.emplace_back();
    for (const Target& target : targets)
        AddWhiteFor(target, preset);
}

void ColorScheme::RemovePreset(int index) {
    if (!HasPreset(index))
        throw OutOfRangeError("The scheme has no such preset.", "index");
    presets.erase(presets.begin() + index);
    // An active index past the new end falls back to 0: with three presets and 2 active, removing
    // 2 leaves two and activates 0. When none are left it is 0 as well, and `GetColor` finds no
    // preset.
    if (!HasPreset(activePreset))
        activePreset = 0;
}

void ColorScheme::AddTarget(Target target) {
    // The presets are filled first because the move below empties `target`.
    for (ColorSchemePreset& preset : presets)
        AddWhiteFor(target, preset);
    targets.push_back(std::move(target));
}

void ColorScheme::RemoveTarget(const Target& target) {
    // The colours go before the target, since `target` may refer to the very element that is
    // erased below.
    for (ColorSchemePreset& preset : presets)
        for (int index = 0; index < target.ParamCount(); ++index)
            preset.colors.Remove(*target.GetColorId(index));
    if (const auto found = std::ranges::find(targets, target.id, &Target::id); found != targets.end())
        targets.erase(found);
}

// Call it after the parameter has been added: the new slot is the last one. With no parameters the
// index is -1, which has no id, so nothing happens.
void ColorScheme::AddParamToTarget(const Target& target) {
    if (const auto colorId = target.GetColorId(target.ParamCount() - 1))
        for (ColorSchemePreset& preset : presets)
            preset.SetColor(*colorId, Color::White());
}

// Call it after the parameter has been dropped: the count is then the index of the slot that went.
// From 3 parameters down to 2, that is slot 2.
void ColorScheme::RemoveParamFromTarget(const Target& target) {
    for (ColorSchemePreset& preset : presets)
        preset.colors.Remove(*target.GetColorId(target.ParamCount()));
}

// The pointer leads into `targets` and is good only until a target is added or removed.
const Target* ColorScheme::GetTarget(std::string_view targetId) const {
    const auto found = std::ranges::find(targets, targetId, &Target::id);
    return found == targets.end() ? nullptr : &*found;
}

void ColorScheme::SetActivePreset(int index) {
    if (!HasPreset(index))
        throw OutOfRangeError("The scheme has no such preset.", "index");
    // Set before the announcement, so listeners that call `GetColor` read the new preset.
    activePreset = index;
    ColorSchemeManager::PresetChanged(*this);
}

std::optional<Color> ColorScheme::GetColor(const std::optional<std::string>& colorId) const {
    return HasPreset(activePreset) ? presets[activePreset].GetColor(colorId) : std::nullopt;
}

void ColorScheme::SetColor(ColorSchemePreset& preset, const Target& target, int paramIndex, Color color) {
    // An index outside the target's parameters is ignored without an error.
    if (paramIndex >= 0 && paramIndex < target.ParamCount())
        SetColor(preset, *target.GetColorId(paramIndex), color);
}

void ColorScheme::SetColor(ColorSchemePreset& preset, const std::string& colorId, Color color) {
    // The same colour is neither stored nor announced again. A slot that has no colour yet is
    // still written.
    if (const auto old = preset.GetColor(colorId); old && IsSameValue(*old, color))
        return;
    preset.SetColor(colorId, color);
    // Compares addresses, so `preset` must be an element of `presets`; a copy would be changed
    // without an announcement. Changes to an inactive preset are stored quietly, since `GetColor`
    // does not read it.
    if (HasPreset(activePreset) && &preset == &presets[activePreset])
        ColorSchemeManager::ColorChanged(*this, Target::ColorIdToTargetId(colorId));
}

} // namespace brisklane::uatools::uamenu
