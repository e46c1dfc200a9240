#pragma once

#include "tools/content/Model.h"
#include "tools/content/Picture.h"

namespace brisklane::tools {

/// Darkens the colours where the mesh hides the sky from itself; `strength` runs from 0 to 1. Triangles that
/// see no sky at all, such as those inside another piece, are dropped.
void BakeOcclusion(ModelMesh& mesh, float strength);

/// The soft shadow of the mesh under an open sky: a flat grid at y = 0 whose alpha is the darkness. `softness` is the
/// width of its edge.
[[nodiscard]] ModelMesh BakeShadow(const ModelMesh& mesh, float softness);

/// A pale, uncoloured picture of the mesh as it looks along `direction`, filling a transparent square.
[[nodiscard]] Picture DrawPortrait(const ModelMesh& mesh, glm::vec3 direction, int size);

} // namespace brisklane::tools
