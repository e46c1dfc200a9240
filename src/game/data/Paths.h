/*
 * Gathers the resource paths of templates: fixed ones as constants, and those that depend on an
 * enumeration value behind lookup functions. The constants are views of string literals, so they
 * stay valid for the whole run.
 */
#pragma once

#include "game/data/Enumerations.h"

#include <string_view>

/// The resource paths of the game's templates. A value without a template, such as `None`, raises `KeyNotFoundError`.
namespace brisklane::game::Paths {

// A sound's own path is stored relative to this root. The closing slash lets the two be joined
// directly: a path of "Iron/Move" becomes "Audio/Iron/Move".
inline constexpr std::string_view SoundsRoot = "Audio/";
// The template constants below already spell this root out, so it must not be put before them
// again.
inline constexpr std::string_view TemplatesRoot = "Prefabs/";

namespace Sounds {
inline constexpr std::string_view SoundTemplatePath = "Prefabs/Audio/Audio_sound";
}

namespace Ua {
inline constexpr std::string_view Cross = "Prefabs/Ua/Ua_cross";
}

namespace Iron {
[[nodiscard]] std::string_view GetIronPath(IronType type);
}

namespace Wear {
inline constexpr std::string_view GuiCategoryWearIconTemplate =
    "Prefabs/Gui/Screens/WearCategory/Gui_Screens_Game_WearCategory";
[[nodiscard]] std::string_view Get(WearType type);
} // namespace Wear

namespace Screens {
[[nodiscard]] std::string_view GetScreenPath(GuiElementType type);
} // namespace Screens

namespace Gui {
inline constexpr std::string_view FloatingMessagePercents = "Prefabs/Gui/Gui_FloatingMessage_percents";
inline constexpr std::string_view FloatingMessageAnnouncer = "Prefabs/Gui/Gui_FloatingMessage_announcer";
} // namespace Gui

namespace Vfx {
inline constexpr std::string_view Confetti = "Prefabs/VFX/VFX_Confetti";
inline constexpr std::string_view Stars = "Prefabs/VFX/VFX_Stars_idle";
inline constexpr std::string_view ParticleStartResult = "Prefabs/VFX/VFX_ParticleStarsResult";
[[nodiscard]] std::string_view GetVfxPath(VfxType type);
} // namespace Vfx

} // namespace brisklane::game::Paths
