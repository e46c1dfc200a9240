#pragma once

#include "base/Namespace.h"

namespace brisklane::engine {

/// Lets content name the canvas, its graphics, layouts and controls.
void RegisterUiTypes();

} // namespace brisklane::engine
