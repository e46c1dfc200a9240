#pragma once

#include "base/Namespace.h"

namespace brisklane::game {

/// Lets content name the screens and their parts.
void RegisterGuiTypes();

} // namespace brisklane::game
