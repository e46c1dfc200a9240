#pragma once

#include "tools/content/Job.h"

namespace brisklane::tools {

/// Builds X.mesh.json into X.glb and, if the recipe asks for them, X_shadow.glb and X_portrait.png. The recipe
/// language is described in docs/content.md.
void BuildMesh(Job& job);

} // namespace brisklane::tools
