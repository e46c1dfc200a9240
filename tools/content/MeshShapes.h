#pragma once

#include "tools/content/Curve.h"
#include "tools/content/Model.h"
#include "tools/content/Recipe.h"

#include <optional>

namespace brisklane::tools {

/// The positions and triangles of the closed surface that a piece of a mesh recipe describes ("ball", "box",
/// "cylinder", "ring", "lathe", "slab", "loft" or "tube"), or nothing if the piece names none of these.
[[nodiscard]] std::optional<ModelMesh> MakeShape(const Recipe& piece, Fineness fineness);

} // namespace brisklane::tools
