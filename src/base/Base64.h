#pragma once

#include "base/Namespace.h"

#include <string>
#include <string_view>

namespace brisklane::base {

inline constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// In the standard alphabet, with padding.
[[nodiscard]] std::string ToBase64(std::string_view bytes);

} // namespace brisklane::base
