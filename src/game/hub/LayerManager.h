#pragma once

#include "engine/scene/Layers.h"

/// The physics layers that the game's ray casts and triggers ask for.
namespace brisklane::game::LayerManager {

inline constexpr std::string_view L_DIRT_OBSTACLE = "DirtObstacle";
inline constexpr std::string_view L_CLOTH = "Cloth";
inline constexpr std::string_view L_INPUT = "Input";
inline constexpr std::string_view L_IRON = "Iron";

[[nodiscard]] inline LayerMask DirtObstacle() {
    return LayerMask::Of({L_DIRT_OBSTACLE});
}
[[nodiscard]] inline LayerMask Cloth() {
    return LayerMask::Of({L_CLOTH});
}
[[nodiscard]] inline LayerMask Input() {
    return LayerMask::Of({L_INPUT});
}
[[nodiscard]] inline LayerMask Iron() {
    return LayerMask::Of({L_IRON});
}

} // namespace brisklane::game::LayerManager
