#pragma once

#include "base/Namespace.h"

namespace brisklane::core {

/// Makes the library's components, assets and start-up services known to content.
void RegisterCoreTypes();

} // namespace brisklane::core
