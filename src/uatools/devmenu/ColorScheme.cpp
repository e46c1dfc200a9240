/*
 * Applies colour presets to a scheme's target, or to all marked objects in the current scene, and
 * can undo that. Apply finds the accessor for the scheme's type, notes the original colours once,
 * then paints each target through that accessor. RevertChanges sends the noted colours down the
 * same path. The storage holds the schemes, and a separate helper turns a gradient into a texture.
 */
#include "uatools/devmenu/ColorScheme.h"

#include "engine/scene/Scene.h"

namespace brisklane::uatools::devmenu {

void ColorTarget::Describe(TypeBuilder<ColorTarget>& type) {
    type.Field("material", &ColorTarget::material)
        .Field("object", &ColorTarget::object)
        .Field("component", &ColorTarget::component);
}

Object* ColorTarget::Get() const {
    // A material wins even when an object is set too. Otherwise both the object and a known class
    // name are needed.
    if (material)
        return material.get();
    const Type* type = Type::Find(component);
    return object && type ? object->GetComponent(*type) : nullptr;
}

void ColorSchemeTargetMarker::Describe(TypeBuilder<ColorSchemeTargetMarker>& type) {
    type.Field("target", &ColorSchemeTargetMarker::target, Required()).Field("id", &ColorSchemeTargetMarker::id);
}

void ColorSchemePreset::Describe(TypeBuilder<ColorSchemePreset>& type) {
    type.Field("presetAlias", &ColorSchemePreset::presetAlias)
        .Field("colors", &ColorSchemePreset::colors)
        .Field("gradient", &ColorSchemePreset::gradient)
        .Field("isFolded", &ColorSchemePreset::isFolded);
}

ColorScheme::ColorScheme(std::string schemeName, int schemeId) : schemeName(std::move(schemeName)), schemeId(schemeId) {
    Log::Info(fmt::format("add scheme with {}", schemeId));
}

void ColorScheme::Describe(TypeBuilder<ColorScheme>& type) {
    type.Field("schemeName", &ColorScheme::schemeName)
        .Field("schemeType", &ColorScheme::schemeType)
        .Field("target", &ColorScheme::target)
        .Field("targetId", &ColorScheme::targetId)
        .Field("schemeAdapter", &ColorScheme::schemeAdapter)
        .Field("colorSchemes", &ColorScheme::colorSchemes)
        .Field("schemeId", &ColorScheme::schemeId);
}

SchemeType ColorScheme::SchemeType() const {
    // The result is stored, so the scheme stays one of materials even if the target later loses
    // its material. A type that was set explicitly is not touched.
    if (schemeType == devmenu::SchemeType::None && target.material)
        schemeType = devmenu::SchemeType::Material;
    return schemeType;
}

const IColorAccess* ColorScheme::ColorAccess() const {
    const IColorAccess* builtIn = FindBuiltInColorAccess(SchemeType());
    // A built-in accessor takes precedence, so an adapter set on a UiImage scheme has no effect.
    return builtIn ? builtIn : schemeAdapter.get();
}

bool ColorScheme::IsNeedDrawSchemeAdapter() const {
    return SchemeType() != devmenu::SchemeType::None && !FindBuiltInColorAccess(SchemeType());
}

bool ColorScheme::IsNeedDrawGradient() const {
    const IColorAccess* access = ColorAccess();
    return access && access->IsGradientApplicable();
}

void ColorScheme::Apply(const ColorSchemePreset& preset) {
    const IColorAccess* access = ColorAccess();
    if (!access)
        return;

    // Read only while nothing is noted yet; a second Apply would otherwise record the first
    // preset's colours as the original. If the target cannot be read, nothing is noted and the
    // next Apply tries again.
    if (auto colors = originalPreset ? std::nullopt : access->GetColor(target.Get())) {
        originalPreset.emplace().colors = std::move(*colors);
        if (access->IsGradientApplicable())
            originalPreset->gradient = access->GetGradient(target.Get()).value_or(Gradient());
    }

    // The gradient goes first: a line's two colours are the ends of its gradient, and it would undo them.
    const auto paint = [&](Object* painted) {
        // The check is needed because the accessor for advanced text throws when it is given a
        // gradient.
        if (access->IsGradientApplicable())
            access->SetGradient(painted, preset.gradient);
        access->SetColor(painted, preset.colors);
    };
    if (targetId == 0)
        return paint(target.Get());
    // Several markers may share an id, and each of their targets is painted. One whose target is
    // null is skipped by the built-in and material accessors.
    for (const auto* marker : Scene::Current().FindComponents<ColorSchemeTargetMarker>())
        if (marker->Id() == targetId)
            paint(marker->Target());
}

void ColorScheme::RevertChanges() {
    // The noted preset is kept, so Apply does not replace it while reading from it, and reverting
    // again later works. Before anything is noted this does nothing.
    if (originalPreset)
        Apply(*originalPreset);
}

void ColorSchemeStorage::Describe(TypeBuilder<ColorSchemeStorage>& type) {
    type.Field("schemes", &ColorSchemeStorage::schemes);
}

int ColorSchemeStorage::GetMaxSchemeId() const {
    // The highest id, not the last one: ids 0, 4 and 2 give 4. The empty case must be split off,
    // as there would be no element to dereference.
    return schemes.empty() ? -1 : std::ranges::max_element(schemes, {}, &ColorScheme::SchemeId)->SchemeId();
}

std::shared_ptr<Texture> ShaderUtils::GenerateTextureFromGradient(const Gradient& gradient, int width, int height) {
    Picture picture(width, height);
    for (int x = 0; x < width; ++x) {
        // The casts avoid integer division, which would give 0 in every column. A width of 4
        // samples 0, 0.25, 0.5 and 0.75, so the gradient's end at 1 is not reached. One evaluation
        // serves the whole column.
        const Texel texel = Texel::From(gradient.Evaluate(static_cast<float>(x) / static_cast<float>(width)));
        for (int y = 0; y < height; ++y)
            picture.At(x, y) = texel;
    }
    return std::make_shared<Texture>(picture);
}

} // namespace brisklane::uatools::devmenu
