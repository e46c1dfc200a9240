#pragma once

#include "base/Namespace.h"

namespace brisklane::game {

/// Lets content name the game's components and assets, its screens included.
void RegisterGameTypes();

} // namespace brisklane::game
