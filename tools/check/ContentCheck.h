#pragma once

#include "base/Namespace.h"

#include <string>
#include <vector>

namespace brisklane::tools {

/// Loads the game's scene, its tables and everything that they name, and looks up every value of the game's
/// enumerations. Gives one line for each fault, naming the file and the field. It needs a runtime but no display.
[[nodiscard]] std::vector<std::string> CheckContent();

} // namespace brisklane::tools
