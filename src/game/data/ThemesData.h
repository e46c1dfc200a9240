#pragma once

#include "engine/render/Renderer.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

/// The look of everything around the garment.
struct ThemeDef {
    Color backgroundColor;
    std::shared_ptr<Material> ironingBoardTopMaterial;
    std::shared_ptr<Material> ironingBoardStandMaterial;
    std::shared_ptr<Texture> bgParticlesTexture;

    static void Describe(TypeBuilder<ThemeDef>& type);
};

class ThemesData final : public Asset {
public:
    static void Describe(TypeBuilder<ThemesData>& type);

    [[nodiscard]] const ThemeDef& GetThemeDef(ThemeType type) const { return themeDefs.At(type); }

private:
    OrderedMap<ThemeType, ThemeDef> themeDefs;
};

/// The look of one garment in one theme.
struct WearThemeInfo {
    Color color = Color::White();
    std::shared_ptr<Texture> diffuseTexture;
    /// The garment keeps its own without one.
    std::shared_ptr<Texture> mainTexture;
    /// The garment keeps its own while this is transparent.
    Color fallOffColor = Color::Clear();

    static void Describe(TypeBuilder<WearThemeInfo>& type);
};

class WearThemeData final : public Asset {
public:
    static void Describe(TypeBuilder<WearThemeData>& type);

    /// A garment that has no entry for the theme keeps the look of its template.
    void ConfigureWear(WearType wearType, const SceneObject& wear, ThemeType themeType) const;

private:
    OrderedMap<WearType, OrderedMap<ThemeType, WearThemeInfo>> wearThemeByGlobalTheme;
};

/// Marks a part of a garment that takes the theme's look.
class ChangableClothItem final : public Component {
public:
    static void Describe(TypeBuilder<ChangableClothItem>& type);

    Handle<Renderer> renderer;
};

} // namespace brisklane::game
