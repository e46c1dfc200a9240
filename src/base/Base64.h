#pragma once

#include "base/Namespace.h"

#include <string>
#include <string_view>

namespace brisklane::base {

/// In the standard alphabet, with padding.
[[nodiscard]] std::string ToBase64(std::string_view bytes);

} // namespace brisklane::base
