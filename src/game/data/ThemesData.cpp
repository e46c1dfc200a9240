/*
 * Describes the theme assets and gives a garment the look of a theme. ConfigureWear finds the look
 * by garment and then by theme, and hands it to Apply for each material of the garment's marked
 * parts.
 */
#include "game/data/ThemesData.h"

#include "engine/scene/SceneObject.h"

namespace brisklane::game {
namespace {

constexpr PropertyId DiffuseRampProperty = "_DiffuseRampTex";
constexpr PropertyId FalloffColorProperty = "_FalloffColor";
// A falloff colour at or below this alpha counts as not set. The default, with alpha 0, is
// skipped, while an alpha of 0.01 is applied.
constexpr float InvisibleAlpha = 0.005f;

void Apply(const WearThemeInfo& look, Material& material) {
    // The main colour and the ramp texture are set for every look. The main texture and the
    // falloff colour below replace the material's own only when the look supplies them.
    material.SetMainColor(look.color);
    material.SetTexture(DiffuseRampProperty, look.diffuseTexture);
    if (look.mainTexture)
        material.SetMainTexture(look.mainTexture);
    if (look.fallOffColor.a > InvisibleAlpha)
        material.SetColor(FalloffColorProperty, look.fallOffColor);
}

} // namespace

void ThemeDef::Describe(TypeBuilder<ThemeDef>& type) {
    // The particles texture is the one optional field here, so code that uses it must expect null.
    type.Field("backgroundColor", &ThemeDef::backgroundColor, Required())
        .Field("ironingBoardTopMaterial", &ThemeDef::ironingBoardTopMaterial, Required())
        .Field("ironingBoardStandMaterial", &ThemeDef::ironingBoardStandMaterial, Required())
        .Field("bgParticlesTexture", &ThemeDef::bgParticlesTexture);
}

void ThemesData::Describe(TypeBuilder<ThemesData>& type) {
    type.Field("themeDefs", &ThemesData::themeDefs, Required());
}

void WearThemeInfo::Describe(TypeBuilder<WearThemeInfo>& type) {
    type.Field("color", &WearThemeInfo::color)
        .Field("diffuseTexture", &WearThemeInfo::diffuseTexture)
        .Field("mainTexture", &WearThemeInfo::mainTexture)
        .Field("fallOffColor", &WearThemeInfo::fallOffColor);
}

void WearThemeData::Describe(TypeBuilder<WearThemeData>& type) {
    type.Field("wearThemeByGlobalTheme", &WearThemeData::wearThemeByGlobalTheme);
}

void WearThemeData::ConfigureWear(WearType wearType, const SceneObject& wear, ThemeType themeType) const {
    const auto* looks = wearThemeByGlobalTheme.Find(wearType);
    // An unknown garment and a known garment without this theme both end as null, so the materials
    // are left untouched.
    const WearThemeInfo* look = looks ? looks->Find(themeType) : nullptr;
    if (!look)
        return;
    // Parts of the garment without a ChangableClothItem are not reached and keep their look; a
    // marked part with no renderer is passed over.
    for (const auto* item : wear.GetComponentsInChildren<ChangableClothItem>())
        if (item->renderer)
            for (const auto& material : item->renderer->OwnMaterials())
                Apply(*look, *material);
}

void ChangableClothItem::Describe(TypeBuilder<ChangableClothItem>& type) {
    type.Field("renderer", &ChangableClothItem::renderer);
}

} // namespace brisklane::game
