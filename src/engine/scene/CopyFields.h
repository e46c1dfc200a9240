#pragma once

#include "engine/scene/Object.h"

namespace brisklane::engine {

/// Copies the described fields between two objects of one class. Handles and assets are shared.
void CopyFields(const Object& from, Object& to);

} // namespace brisklane::engine
