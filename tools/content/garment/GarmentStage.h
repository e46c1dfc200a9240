#pragma once

#include "tools/content/Job.h"

namespace brisklane::tools {

/// X.garment.json: the template X with its maps, icon, skinned model, materials and folding animations.
void BuildGarment(Job& job);

} // namespace brisklane::tools
