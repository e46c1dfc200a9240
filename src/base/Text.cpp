/*
 * Formats numbers and positional patterns, and offers small helpers for text. `FormatPositional`
 * copies literal text and passes each placeholder's value to `FormatValue`, which picks fixed
 * decimals, padded digits, hexadecimal or a picture of `0` and `#` by the format. Nothing here
 * keeps state between calls.
 */
#include "base/Text.h"

#include "base/Errors.h"

#include <algorithm>
#include <cmath>

namespace brisklane::base {
namespace {

/// Rounds halves away from zero, as people do, and never writes "-0".
std::string Fixed(double value, int decimals) {
    // With no decimals, 2.5 becomes "3", where `fmt` alone would round to the even "2". Adding 0.0
    // turns a negative zero into a positive one, so -0.4 gives "0".
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

// Counts only the digits before the point and puts the zeros after the sign: "-7.5" padded to 3
// digits becomes "-007.5". A number that is already long enough stays as it is.
std::string PadDigits(std::string number, size_t digits) {
    const size_t start = number.starts_with('-') ? 1 : 0;
    const size_t present = std::min(number.find('.'), number.size()) - start;
    return number.insert(start, digits > present ? digits - present : 0, '0');
}

// Splits the picture into a literal prefix, the first run of `0`, `#` and `.`, and a literal
// suffix. For 7.5 and "x00.0#kg" the run is "00.0#": two decimals give "7.50", the one `#` drops a
// zero, two whole digits are padded, and the result is "x07.5kg".
std::string FormatPicture(double value, std::string_view picture) {
    const size_t start = std::min(picture.find_first_of("0#"), picture.size());
    const size_t end = std::min(picture.find_first_not_of("0#.", start), picture.size());
    const auto digits = picture.substr(start, end - start);
    const auto whole = digits.substr(0, digits.find('.'));
    const auto fraction = digits.substr(std::min(whole.size() + 1, digits.size()));

    std::string number = Fixed(value, static_cast<int>(fraction.size()));
    // Removes at most one zero for each `#`, so the places marked `0` stay: 2 under "0.0#" gives
    // "2.0". Without decimals the count is zero, and 100 keeps its zeros.
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && number.ends_with('0'); --optional)
        number.pop_back();
    if (number.ends_with('.'))
        number.pop_back();
    return ReplaceAll(picture.substr(0, start), "\\", "") + PadDigits(number, std::ranges::count(whole, '0')) +
           ReplaceAll(picture.substr(end), "\\", "");
}

template <class T>
std::string FormatValue(const T& value, std::string_view format) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (format.empty())
            return fmt::to_string(value);
        const auto width = ParseNumber<std::uint8_t>(format.substr(1));
        // Two decimals if no width is given.
        if (format[0] == 'F' || format[0] == 'f')
            return Fixed(static_cast<double>(value), width.value_or(2));
        // Padding applies to the digits alone: 7 under "D3" gives "007", and 255 under "X4" gives
        // "00FF".
        if constexpr (std::is_integral_v<T>) {
            if (format[0] == 'D' || format[0] == 'd')
                return PadDigits(fmt::to_string(value), width.value_or(0));
            if (format[0] == 'X' || format[0] == 'x')
                return PadDigits(fmt::format(fmt::runtime(format[0] == 'X' ? "{:X}" : "{:x}"), value),
                                 width.value_or(0));
        }
        if (format.find_first_of("0#") == std::string_view::npos || width)
            throw FormatError(fmt::format("\"{}\" is not a format for this number.", format));
        return FormatPicture(static_cast<double>(value), format);
    } else {
        // A value that is not a number ignores its format.
        return value;
    }
}

// Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters pass
// through untouched.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::string detail::FormatPositional(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = pattern[i];
        if (next != '{' && next != '}') {
            text += next;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == next) {
            // A doubled brace stands for one, and the extra step skips its twin: "{{0}}" becomes
            // "{0}" as plain text.
            text += pattern[i++];
        } else {
            // For "{0:D3}" the item is "0:D3", its index 0 and its format "D3". A missing brace or
            // colon yields `npos`, which `substr` and `min` clamp, so the pieces can be cut before
            // the check below rejects a bad pattern.
            const size_t close = pattern.find('}', i);
            const auto item = pattern.substr(i + 1, close - i - 1);
            const size_t colon = std::min(item.find(':'), item.size());
            const auto index = ParseNumber<size_t>(item.substr(0, colon));
            if (next == '}' || close == std::string_view::npos || !index || *index >= arguments.size())
                throw FormatError(fmt::format("\"{}\" is not a pattern for {} values.", pattern, arguments.size()));
            const auto format = item.substr(std::min(colon + 1, item.size()));
            text += std::visit([&](const auto& value) { return FormatValue(value, format); }, arguments[*index]);
            i = close;
        }
    }
    return text;
}

// Returns a view into the caller's text, which must outlive it. For blanks alone, `npos + 1` wraps
// to 0 and the result is empty.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

// Gives one piece more than there are separators, empty ones included: "a,,b" yields "a", "" and
// "b", and an empty text yields one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at 0 forever without consuming anything, so it leaves the text
    // unchanged. Replacements are not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

} // namespace brisklane::base
