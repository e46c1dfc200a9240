#pragma once

#include "core/util/ScriptableSingleton.h"
#include "engine/render/Material.h"
#include "uatools/devmenu/ColorAccess.h"

namespace brisklane::uatools::devmenu {

/// What a scheme colours: a material, or an object's component of the named class.
struct ColorTarget {
    static void Describe(TypeBuilder<ColorTarget>& type);

    /// Null when it is unset or gone.
    [[nodiscard]] Object* Get() const;

    std::shared_ptr<Material> material;
    Handle<SceneObject> object;
    std::string component;
};

/// Offers its target to the schemes of that `targetId`. An asset cannot name a scene's objects in any other way.
class ColorSchemeTargetMarker final : public Component {
public:
    static void Describe(TypeBuilder<ColorSchemeTargetMarker>& type);

    [[nodiscard]] Object* Target() const { return target.Get(); }
    [[nodiscard]] int Id() const { return id; }

private:
    ColorTarget target;
    int id = 0;
};

struct ColorSchemePreset {
    ColorSchemePreset() = default;
    explicit ColorSchemePreset(size_t colorsNumber) : colors(colorsNumber, Color::White()) {}
    static void Describe(TypeBuilder<ColorSchemePreset>& type);

    std::string presetAlias;
    /// One for each slot of the scheme's accessor.
    std::vector<Color> colors;
    Gradient gradient;
    /// For an editor.
    bool isFolded = false;
};

/// Presets of colours for one element of the scene, or for all that are marked with one id.
class ColorScheme {
public:
    ColorScheme() = default;
    ColorScheme(std::string schemeName, int schemeId);
    static void Describe(TypeBuilder<ColorScheme>& type);

    [[nodiscard]] const std::string& SchemeName() const { return schemeName; }
    [[nodiscard]] int SchemeId() const { return schemeId; }
    /// A scheme without a type whose target is a material becomes one of materials.
    [[nodiscard]] devmenu::SchemeType SchemeType() const;
    void SetSchemeType(devmenu::SchemeType value) { schemeType = value; }
    [[nodiscard]] const std::shared_ptr<devmenu::SchemeAdapter>& SchemeAdapter() const { return schemeAdapter; }
    void SetSchemeAdapter(std::shared_ptr<devmenu::SchemeAdapter> value) { schemeAdapter = std::move(value); }
    [[nodiscard]] std::vector<ColorSchemePreset>& Presets() { return colorSchemes; }

    /// The type's built-in accessor, else the adapter, which may be null.
    [[nodiscard]] const IColorAccess* ColorAccess() const;
    [[nodiscard]] bool IsNeedDrawSchemeAdapter() const;
    [[nodiscard]] bool IsNeedDrawGradient() const;

    /// The first call also notes the target's colours, for `RevertChanges`.
    void Apply(const ColorSchemePreset& preset);
    void RevertChanges();

private:
    std::string schemeName;
    mutable devmenu::SchemeType schemeType = devmenu::SchemeType::None;
    ColorTarget target;
    /// Unless it is 0, the markers of that id are coloured, and `target` only gives the original colours.
    int targetId = 0;
    std::shared_ptr<devmenu::SchemeAdapter> schemeAdapter;
    std::vector<ColorSchemePreset> colorSchemes;
    int schemeId = -1;
    std::optional<ColorSchemePreset> originalPreset;
};

class ColorSchemeStorage final : public core::ScriptableSingleton<ColorSchemeStorage> {
public:
    static void Describe(TypeBuilder<ColorSchemeStorage>& type);

    [[nodiscard]] std::vector<ColorScheme>& Schemes() { return schemes; }
    /// -1 without schemes.
    [[nodiscard]] int GetMaxSchemeId() const;

private:
    std::vector<ColorScheme> schemes;
};

namespace ShaderUtils {

/// Column x has the gradient's colour at x / width.
[[nodiscard]] std::shared_ptr<Texture> GenerateTextureFromGradient(const Gradient& gradient, int width, int height);

} // namespace ShaderUtils

} // namespace brisklane::uatools::devmenu
