#pragma once

#include "base/Namespace.h"

#include <string_view>
#include <utility>
#include <vector>

namespace brisklane::game {

/// A namespace of `AudioKeys` as data, for the authoring helpers.
struct AudioKeyGroup {
    std::string_view name;
    /// Each constant's name and value.
    std::vector<std::pair<std::string_view, std::string_view>> keys;
    std::vector<AudioKeyGroup> groups;
};

/// The keys of the sounds asset.
namespace AudioKeys {

namespace Cloth {
inline constexpr std::string_view FlipFirst = "cloth_flip_first";
inline constexpr std::string_view FlipSecond = "cloth_flip_seconds";
inline constexpr std::string_view FlipThird = "cloth_flip_third";
inline constexpr std::string_view In = "cloth_in";
inline constexpr std::string_view Out = "cloth_out";
inline constexpr std::string_view CompleteIn = "cloth_complete_in";
inline constexpr std::string_view CompleteOut = "cloth_complete_out";

/// One of the three flips, at random.
[[nodiscard]] std::string_view GetSoundPathFlip();
} // namespace Cloth

namespace Iron {
inline constexpr std::string_view Idle = "iron_idle";
inline constexpr std::string_view IdleStart = "iron_idle_start";
inline constexpr std::string_view Move = "iron_move";
inline constexpr std::string_view OnTableStart = "iron_on_table_start";
inline constexpr std::string_view OnTable = "iron_on_table";
} // namespace Iron

namespace Level {
inline constexpr std::string_view Shining = "level_shining";
inline constexpr std::string_view Completed = "level_completed";
inline constexpr std::string_view Failed = "level_failed";
inline constexpr std::string_view TotalCompleted = "level_total_completed";
} // namespace Level

namespace Object {
inline constexpr std::string_view SpotOnTable = "object_spot_on_table";
inline constexpr std::string_view Metal = "object_metal";
inline constexpr std::string_view Wood = "object_wood";
inline constexpr std::string_view Glass = "object_glass";
inline constexpr std::string_view Ceramic = "object_ceramic";
inline constexpr std::string_view Plastic = "object_plastic";
} // namespace Object

namespace Ui {
inline constexpr std::string_view ButtonClick = "ui_button_click";

namespace WinResult {
inline constexpr std::string_view IronLoading = "win_result_iron_loading";
inline constexpr std::string_view IronReady = "win_result_iron_ready";
} // namespace WinResult
} // namespace Ui

[[nodiscard]] AudioKeyGroup Catalogue();

} // namespace AudioKeys

} // namespace brisklane::game
