#pragma once

#include "tools/content/garment/Sewing.h"

#include <cstdint>

namespace brisklane::tools {

/// A texel of crumpled cloth. Directions are the canvas's.
struct WrinkleTexel {
    float height = 0;   ///< 0 to 1, and 0 off the cloth and on fur: this is what the game counts.
    glm::vec2 slope{0}; ///< Of the whole surface, creases too fine to count included.
    float drag = 0;     ///< From -1 to 1: how far the creases have pulled the weave from its place.
    glm::vec2 drape{0}; ///< The slope of the gentle swell that ironed cloth has when it is lifted off the board.
};

/// Crumples a garment. Creases fan out from the `pulls` (armpits, a crotch, a waist), fork, and cross until no part
/// of the cloth is left smooth, but for fur. The same seed gives the same creases. The game counts cloth flat once what
/// is left of its height is below `flatBelow`.
[[nodiscard]] Canvas<WrinkleTexel> Crumple(const Canvas<ClothTexel>& cloth, std::span<const glm::vec2> pulls,
                                           std::uint32_t seed, int size, float flatBelow);

} // namespace brisklane::tools
