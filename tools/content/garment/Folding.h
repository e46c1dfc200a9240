#pragma once

#include "tools/content/Model.h"
#include "tools/content/garment/Sewing.h"

namespace brisklane::tools {

/// Turns over whatever lies on one side of a line, as the earlier folds have left it.
struct Fold {
    glm::vec2 at;     ///< A canvas point on the line.
    glm::vec2 toward; ///< The unit direction, across the line, in which the flap travels.
};

/// A garment's mesh, cut along its folds, with the bones that turn the flaps. All is in the garment's own space.
///
/// The first two joints carry the whole garment. Every other lies along the hinge of one fold and is the parent of the
/// joints of earlier folds that it takes along, so a fold is played by turning all of its joints half round their z.
struct FoldingRig {
    static constexpr int SpinJoint = 0;
    static constexpr int SlideJoint = 1;

    struct Hinge {
        std::vector<int> joints;
        bool turnsCloth = false;
        glm::vec3 centre; ///< Of the stack's underside after this fold.
        glm::vec3 size;   ///< Of the stack after this fold.
    };

    ModelMesh cloth;
    /// Blended over the cloth: a strip along the outline, whose vertex colours have alpha 1, and the shadows under the
    /// folds, which have alpha 0 and their depth in red.
    ModelMesh hem;
    std::vector<ModelJoint> joints;
    std::vector<Hinge> hinges; ///< One for each fold.
};

[[nodiscard]] FoldingRig RigForFolding(const Canvas<ClothTexel>& cloth, std::span<const Fold> folds);

} // namespace brisklane::tools
