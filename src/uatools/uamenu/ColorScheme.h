#pragma once

#include "base/Guid.h"
#include "engine/render/Material.h"

namespace brisklane::uatools::uamenu {

class ColorScheme;
struct Target;

struct MaterialAdapter {
    static void Describe(TypeBuilder<MaterialAdapter>& type);

    std::shared_ptr<Material> material;
    /// The material's colour property for each parameter of the set.
    std::vector<std::string> shaderParams;
};

/// Materials that are coloured together.
struct MaterialSet {
    static void Describe(TypeBuilder<MaterialSet>& type);

    /// `displayParams`, with each empty entry replaced by the first property name that an adapter has for it.
    [[nodiscard]] std::vector<std::string> DisplayNames() const;
    [[nodiscard]] std::vector<std::shared_ptr<Material>> Materials() const;
    /// Gives the set as many parameters as its longest adapter has. `target` is the scheme's target that holds the set.
    void RecalculateDisplayParams(ColorScheme& scheme, const Target& target);

    std::vector<MaterialAdapter> adapters;
    std::vector<std::string> displayParams;
};

enum class TargetTypes { MaterialSet, LineRenderer, TrailRenderer, SpriteRenderer, UiGraphic };

/// A coloured thing. The id of one of its colours is its own id, a dot and the parameter's index.
struct Target {
    static constexpr char IdClue = '.';
    static constexpr std::array<std::string_view, 2> TrailParams{"startColor", "endColor"};
    static constexpr std::array<std::string_view, 1> SpriteParams{"color"};

    static void Describe(TypeBuilder<Target>& builder);
    [[nodiscard]] static std::string ColorIdToTargetId(const std::string& colorId);

    [[nodiscard]] std::vector<std::string> ShaderParams() const;
    [[nodiscard]] int ParamCount() const { return static_cast<int>(ShaderParams().size()); }
    /// Nothing for a negative index, or for a name that is no parameter.
    [[nodiscard]] std::optional<std::string> GetColorId(int paramIndex) const;
    [[nodiscard]] std::optional<std::string> GetColorId(std::string_view paramName) const;

    std::string displayName;
    std::string id = Guid::New().ToString();
    TargetTypes type = TargetTypes::MaterialSet;
    MaterialSet materialSet;
};

/// A colour for each parameter of each target of a scheme.
struct ColorSchemePreset {
    static void Describe(TypeBuilder<ColorSchemePreset>& type);

    [[nodiscard]] std::optional<Color> GetColor(const std::optional<std::string>& colorId) const;
    void SetColor(const std::string& colorId, Color color) { colors[colorId] = color; }
    /// The asset holds `colors` as two parallel lists.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    std::string displayName;
    std::string id = Guid::New().ToString();
    OrderedMap<std::string, Color> colors;
    std::vector<std::string> colorKeys;
    std::vector<Color> colorVals;
};

/// Coloured things with several sets of colours for them, of which one shows.
class ColorScheme {
public:
    std::string displayName;
    std::string id = Guid::New().ToString();
    std::vector<Target> targets;
    std::vector<ColorSchemePreset> presets;
    int activePreset = 0;

    ColorScheme() = default;
    explicit ColorScheme(std::string displayName) : displayName(std::move(displayName)) {}
    static void Describe(TypeBuilder<ColorScheme>& type);

    /// For authoring. They keep a colour, white at first, for every parameter in every preset.
    void AddPreset();
    void RemovePreset(int index);
    void AddTarget(Target target);
    void RemoveTarget(const Target& target);
    /// Call these after the target has gained or lost its last parameter.
    void AddParamToTarget(const Target& target);
    void RemoveParamFromTarget(const Target& target);

    [[nodiscard]] const Target* GetTarget(std::string_view targetId) const;
    /// Repaints. Raises `OutOfRangeError` for an index outside the presets.
    void SetActivePreset(int index);
    /// From the active preset; nothing when there is no such preset or colour.
    [[nodiscard]] std::optional<Color> GetColor(const std::optional<std::string>& colorId) const;
    /// Both repaint when the preset is the active one. An index outside the parameters does nothing.
    void SetColor(ColorSchemePreset& preset, const Target& target, int paramIndex, Color color);
    void SetColor(ColorSchemePreset& preset, const std::string& colorId, Color color);

private:
    [[nodiscard]] bool HasPreset(int index) const { return index >= 0 && index < std::ssize(presets); }
};

} // namespace brisklane::uatools::uamenu
