#pragma once

#include "engine/scene/Component.h"
#include "uatools/uamenu/ColorScheme.h"

namespace brisklane::uatools::uamenu {

/// The asset of the authored schemes. It paints the materials of a scheme that changes, and tells the listeners, which
/// paint the rest. Without the asset nothing is painted.
class ColorSchemeManager final : public Asset {
public:
    static void Describe(TypeBuilder<ColorSchemeManager>& type);

    /// Null while the content has none.
    [[nodiscard]] static ColorSchemeManager* Instance();
    [[nodiscard]] static const ColorScheme* GetScheme(std::string_view colorSchemeId);

    /// Takes the id of the target whose colours have changed.
    static Event<const ColorScheme&, const std::string&>& OnColorChanged();
    static Event<const ColorScheme&>& OnPresetChanged();
    static void ColorChanged(const ColorScheme& scheme, const std::string& targetId);
    static void PresetChanged(const ColorScheme& scheme);
    /// An empty id means all targets.
    static void ApplyColorToMaterials(const ColorScheme& scheme, std::string_view targetId = {});

    [[nodiscard]] const std::vector<ColorScheme>& ColorSchemes() const { return colorSchemes; }

private:
    void OnLoaded() override;

    std::vector<ColorScheme> colorSchemes;
};

/// Paints its object's line, trail, sprite or UI graphic in the colours of one target. It starts with the authored
/// ones, whatever the menu has changed before.
class ColorSchemeListener final : public Component {
public:
    static void Describe(TypeBuilder<ColorSchemeListener>& type);

private:
    void OnStart() override;
    void Apply(const ColorScheme& scheme);

    std::string colorSchemeId;
    std::string schemeTargetId;
};

} // namespace brisklane::uatools::uamenu
