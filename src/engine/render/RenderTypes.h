#pragma once

#include "base/Namespace.h"

namespace brisklane::engine {

/// Lets content name the cameras, renderers and their assets.
void RegisterRenderTypes();

} // namespace brisklane::engine
