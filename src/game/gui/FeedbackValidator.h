#pragma once

#include "base/Namespace.h"

#include <optional>
#include <string>
#include <string_view>

/// The rules for text that a player types. A word is made of ASCII letters, digits, hyphens and underscores.
namespace brisklane::game::FeedbackValidator {

enum class Error { None, TooShort, IsEmpty, BadFormat };

/// Whether the text is words with single spaces after them, at most 1000 characters in all. An empty text is valid.
[[nodiscard]] bool IsInputValid(std::string_view text);

/// Replaces each run of two or more blanks by one space, and returns whether there was one.
bool TryDeleteMultipleSpaces(std::string_view inputText, std::string& outputText);

/// Tidies the blanks of a name, which must then be valid and longer than two characters.
Error TryGetName(std::string_view inputText, std::optional<std::string>& correctName);

} // namespace brisklane::game::FeedbackValidator
