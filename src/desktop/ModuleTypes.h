#pragma once

#include "base/Namespace.h"

namespace brisklane::desktop {

/// Registers the types of every module that content may name.
void RegisterModuleTypes();

} // namespace brisklane::desktop
