#pragma once

#include "base/Namespace.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace brisklane::base {

/// Reads the character at `byte` and steps over it. Gives nothing for what UTF-8 forbids (a stray or missing
/// continuation byte, a long form, a surrogate, a code past U+10FFFF), and then steps over the longest part that could
/// have begun a sound character, at least one byte, so that each damaged part counts once.
[[nodiscard]] std::optional<char32_t> NextUtf8(std::string_view text, size_t& byte);

/// As `NextUtf8`, with U+FFFD for each damaged part.
[[nodiscard]] char32_t DecodeUtf8(std::string_view text, size_t& byte);

[[nodiscard]] bool IsUtf8(std::string_view text);

} // namespace brisklane::base
