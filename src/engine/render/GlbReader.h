#pragma once

#include "engine/render/Mesh.h"

namespace brisklane::engine {

/// Reads a binary glTF file's default scene as one mesh with a part for each primitive, and brings it into our space:
/// x is negated, the winding reversed and v flipped. A damaged file raises `FormatError`.
[[nodiscard]] MeshData ReadGlb(std::string_view bytes);

} // namespace brisklane::engine
