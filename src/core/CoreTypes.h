#pragma once

#include "base/Namespace.h"

namespace brisklane::core {

/// Makes the library's components, assets and start-up services known to content, and hooks its start-up. Call it once
/// the runtime exists.
void RegisterCoreTypes();

} // namespace brisklane::core
