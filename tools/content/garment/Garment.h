#pragma once

#include "tools/content/Recipe.h"
#include "tools/content/garment/Folding.h"
#include "tools/content/garment/Wrinkles.h"

namespace brisklane::tools {

/// What one tap does.
struct FoldingStep {
    std::vector<size_t> folds; ///< Indices of the rig's hinges, in the order in which they start.
    float spin = 0;            ///< Degrees by which the whole stack turns meanwhile.
};

/// Where the front and the back lie in the details map: the front on top, and under it the back's upper half on the
/// left and its lower half on the right, so that the map grows by a quarter rather than by half. Each half is centred
/// in its quarter of that strip and runs on past its edges with what lies beyond them, so that filtering at the split
/// of the back reads on across it.
struct DetailLayout {
    DetailLayout(int frontSize, int backSize);

    glm::ivec2 mapSize;
    int backSize;
    glm::ivec2 cell;   ///< Of each half of the back, with the room around it.
    glm::ivec2 gutter; ///< From a cell's corner to its half of the back.

    /// Each maps a point of the cloth's texture coordinates, whose v runs up, to xy + zw * uv in the map.
    [[nodiscard]] glm::vec4 Front() const;
    [[nodiscard]] glm::vec4 BackUpperHalf() const;
    [[nodiscard]] glm::vec4 BackLowerHalf() const;

private:
    [[nodiscard]] glm::vec4 Piece(glm::vec2 texelCorner, int size) const;
};

/// Everything that a garment's recipe describes, ready to be written.
struct Garment {
    Fabric fabric;
    float flatBelow; ///< The height under which the game counts cloth flat.
    Canvas<ClothTexel> cloth;
    Canvas<ClothTexel> back; ///< What a flap shows once it has turned over, at under half the size.
    Canvas<WrinkleTexel> wrinkles;
    FoldingRig rig;
    std::vector<FoldingStep> steps;

    [[nodiscard]] DetailLayout Details() const { return {cloth.Size(), back.Size()}; }
};

/// Fails at the field concerned if the garment would be out of the iron's reach or would not fit in the wardrobe.
/// `flatBelow` is the game's threshold of flat cloth.
[[nodiscard]] Garment MakeGarment(const Recipe& recipe, float flatBelow);

} // namespace brisklane::tools
