#pragma once

#include "base/Namespace.h"

namespace brisklane::game {

/// Lets content name the game's components and assets, its screens included, and has the service hub make the game's
/// services.
void RegisterGameTypes();

} // namespace brisklane::game
