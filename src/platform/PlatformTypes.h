#pragma once

#include "base/Namespace.h"

namespace brisklane::platform {

/// Registers the start-up services and the bridges that settings name, and hooks in what must run before the first
/// scene. Call it once in each run.
void RegisterPlatformTypes();

} // namespace brisklane::platform
