/*
 * Paints the things that belong to a colour scheme and tells the rest of the menu when its colours
 * change. A change enters through `ColorChanged` or `PresetChanged`, which write the colours into
 * the materials and then raise an event. Each listener takes the scheme that the event carries,
 * finds its own target in it by id and paints its object. The scheme passed along therefore
 * decides the colours, even when it is a copy of the one in the asset.
 */
#include "uatools/uamenu/ColorSchemeManager.h"

#include "base/Global.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"

namespace brisklane::uatools::uamenu {

namespace {

// The events live here and not in the asset, so listeners can subscribe whether or not it has been
// loaded.
struct ManagerState {
    std::shared_ptr<ColorSchemeManager> instance;
    Event<const ColorScheme&, const std::string&> colorChanged;
    Event<const ColorScheme&> presetChanged;
};

} // namespace

void ColorSchemeManager::Describe(TypeBuilder<ColorSchemeManager>& type) {
    type.Field("colorSchemes", &ColorSchemeManager::colorSchemes);
}

ColorSchemeManager* ColorSchemeManager::Instance() {
    auto& instance = Global<ManagerState>().instance;
    // While nothing has been loaded, each call tries again.
    if (!instance)
        instance = Resources::Load<ColorSchemeManager>("ColorSchemeManager");
    return instance.get();
}

const ColorScheme* ColorSchemeManager::GetScheme(std::string_view colorSchemeId) {
    if (const ColorSchemeManager* manager = Instance())
        for (const ColorScheme& scheme : manager->colorSchemes)
            if (scheme.id == colorSchemeId)
                return &scheme;
    return nullptr;
}

Event<const ColorScheme&, const std::string&>& ColorSchemeManager::OnColorChanged() {
    return Global<ManagerState>().colorChanged;
}

Event<const ColorScheme&>& ColorSchemeManager::OnPresetChanged() {
    return Global<ManagerState>().presetChanged;
}

void ColorSchemeManager::ColorChanged(const ColorScheme& scheme, const std::string& targetId) {
    if (!Instance())
        return;
    // Materials come first, so a subscriber to the event finds them already painted.
    ApplyColorToMaterials(scheme, targetId);
    OnColorChanged().Raise(scheme, targetId);
}

void ColorSchemeManager::PresetChanged(const ColorScheme& scheme) {
    if (!Instance())
        return;
    ApplyColorToMaterials(scheme);
    OnPresetChanged().Raise(scheme);
}

void ColorSchemeManager::ApplyColorToMaterials(const ColorScheme& scheme, std::string_view targetId) {
    for (const Target& target : scheme.targets) {
        if (target.type != TargetTypes::MaterialSet || (!targetId.empty() && target.id != targetId))
            continue;
        // Adapters may have fewer parameters than the set. With three parameters and an adapter
        // that has two, index 2 passes over that adapter and still paints the longer ones. A
        // parameter without a colour leaves its property as it was.
        for (int index = 0; index < std::ssize(target.materialSet.displayParams); ++index)
            if (const auto color = scheme.GetColor(target.GetColorId(index)))
                for (const MaterialAdapter& adapter : target.materialSet.adapters)
                    if (adapter.material && index < std::ssize(adapter.shaderParams))
                        adapter.material->SetColor(adapter.shaderParams[index], *color);
    }
}

void ColorSchemeManager::OnLoaded() {
    for (ColorScheme& scheme : colorSchemes)
        for (ColorSchemePreset& preset : scheme.presets)
            preset.OnAfterDeserialize();
}

void ColorSchemeListener::Describe(TypeBuilder<ColorSchemeListener>& type) {
    type.Field("colorSchemeId", &ColorSchemeListener::colorSchemeId, Required())
        .Field("schemeTargetId", &ColorSchemeListener::schemeTargetId, Required());
}

void ColorSchemeListener::OnStart() {
    ColorSchemeManager::OnPresetChanged().Subscribe(this, &ColorSchemeListener::Apply);
    // This compares just the target's id; `Apply` then checks that the scheme is the right one
    // too.
    ColorSchemeManager::OnColorChanged().Subscribe(this, [this](const ColorScheme& scheme, const std::string& target) {
        if (target == schemeTargetId)
            Apply(scheme);
    });
    if (const ColorScheme* scheme = ColorSchemeManager::GetScheme(colorSchemeId))
        Apply(*scheme);
}

void ColorSchemeListener::Apply(const ColorScheme& scheme) {
    // A change of preset in another scheme also arrives here, and must not paint this object.
    const Target* target = scheme.id == colorSchemeId ? scheme.GetTarget(schemeTargetId) : nullptr;
    if (!target)
        return;
    // Parameter 0 is a ribbon's start and 1 its end: a target "t" looks up "t.0" and "t.1".
    // Sprites and graphics use the first alone.
    const auto first = scheme.GetColor(target->GetColorId(0));
    const auto second = scheme.GetColor(target->GetColorId(1));
    const auto paintRibbon = [&](RibbonRenderer* ribbon) {
        if (ribbon && first)
            ribbon->SetStartColor(*first);
        if (ribbon && second)
            ribbon->SetEndColor(*second);
    };

    switch (target->type) {
    case TargetTypes::LineRenderer: return paintRibbon(Owner().GetComponent<LineRenderer>());
    case TargetTypes::TrailRenderer: return paintRibbon(Owner().GetComponent<TrailRenderer>());
    case TargetTypes::SpriteRenderer:
        if (auto* sprite = Owner().GetComponent<SpriteRenderer>(); sprite && first)
            sprite->color = *first;
        break;
    case TargetTypes::UiGraphic:
        if (auto* graphic = Owner().GetComponent<Graphic>(); graphic && first)
            graphic->SetColor(*first);
        break;
    // `ApplyColorToMaterials` has painted these, so no listener needs to.
    case TargetTypes::MaterialSet: break;
    }
}

} // namespace brisklane::uatools::uamenu
