/*
 * Checks typed text against one rule for words and spaces, and tidies a name before applying it,
 * so that stray blanks do not make the name fail.
 */
#include "game/gui/FeedbackValidator.h"

#include "base/Text.h"

#include <algorithm>

namespace brisklane::game::FeedbackValidator {
namespace {

constexpr size_t MaxInputLength = 1000;
constexpr size_t MinNameLength = 3;
constexpr std::string_view Blanks = " \t\n\v\f\r";

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsWordsAndSingleSpaces(std::string_view text) {
    // Starting as if after a space rejects a leading space, while a single trailing one passes.
    char previous = ' ';
    for (const char c : text) {
        if (!IsWordCharacter(c) && (c != ' ' || previous == ' '))
            return false;
        previous = c;
    }
    return true;
}

} // namespace

bool IsInputValid(std::string_view text) {
    return text.size() <= MaxInputLength && IsWordsAndSingleSpaces(text);
}

bool TryDeleteMultipleSpaces(std::string_view inputText, std::string& outputText) {
    std::string collapsed;
    for (size_t i = 0; i < inputText.size();) {
        // The end of the text caps a run that reaches it. A space and a tab in a row become one
        // space, but a lone tab is copied as it is, and TryGetName then reports BadFormat.
        const size_t blanks = std::min(inputText.find_first_not_of(Blanks, i), inputText.size()) - i;
        collapsed += blanks > 1 ? ' ' : inputText[i];
        i += std::max<size_t>(blanks, 1);
    }
    const bool isChanged = collapsed.size() != inputText.size();
    outputText = std::move(collapsed);
    return isChanged;
}

Error TryGetName(std::string_view inputText, std::optional<std::string>& correctName) {
    std::string name;
    TryDeleteMultipleSpaces(Trim(inputText), name);
    correctName.reset();
    if (name.empty())
        return Error::IsEmpty;
    if (!IsWordsAndSingleSpaces(name))
        return Error::BadFormat;
    if (name.size() < MinNameLength)
        return Error::TooShort;
    correctName = std::move(name);
    return Error::None;
}

} // namespace brisklane::game::FeedbackValidator
