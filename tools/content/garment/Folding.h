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
        std::vector<int> joints; ///< Empty if the fold misses the cloth.
        glm::vec3 centre;        ///< Of the stack's underside after this fold.
        glm::vec3 size;          ///< Of the stack after this fold.
    };

    /// A vertex colour has alpha 1 on the cloth, and 0 on the shadow beside a fold, whose depth is then its red.
    ModelMesh cloth;
    /// The triangles that are blended over the cloth: those along the outline, and the shadows.
    std::vector<std::uint32_t> hemIndices;
    std::vector<ModelJoint> joints;
    std::vector<Hinge> hinges; ///< One for each fold.
};

[[nodiscard]] FoldingRig RigForFolding(const Canvas<ClothTexel>& cloth, std::span<const Fold> folds);

} // namespace brisklane::tools
