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

/// Everything that a garment's recipe describes, ready to be written.
struct Garment {
    Fabric fabric;
    Canvas<ClothTexel> cloth;
    Canvas<ClothTexel> back; ///< What a flap shows once it has turned over, at under half the size.
    Canvas<WrinkleTexel> wrinkles;
    FoldingRig rig;
    std::vector<FoldingStep> steps;
};

/// Fails at the field concerned if the garment would be out of the iron's reach or would not fit in the wardrobe.
[[nodiscard]] Garment MakeGarment(const Recipe& recipe);

} // namespace brisklane::tools
