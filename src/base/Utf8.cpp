/*
 * Decodes UTF-8 one character at a time, with a byte index that the caller owns and the decoder
 * moves on. The replacing and the checking forms rest on the same step, so they agree on what is
 * damaged.
 */
#include "base/Utf8.h"

#include <cstdint>

namespace brisklane::base {

std::optional<char32_t> NextUtf8(std::string_view text, size_t& byte) {
    // Needs `byte` below `text.size()`, as nothing checks it here.
    const auto lead = static_cast<std::uint8_t>(text[byte++]);
    if (lead < 0x80)
        return lead;
    const int length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0)
        return std::nullopt;
    // The range of the second byte is what rules out long forms, surrogates and codes past U+10FFFF.
    const std::uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const std::uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // For a length of 3 the mask is 0x0F: E2 82 AC starts at 0x2, becomes 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (byte == text.size())
            return std::nullopt;
        // A byte that does not fit is not stepped over, so the next call reads it as a lead.
        const auto next = static_cast<std::uint8_t>(text[byte]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return std::nullopt;
        code = code << 6 | (next & 0x3F);
        ++byte;
    }
    return code;
}

char32_t DecodeUtf8(std::string_view text, size_t& byte) {
    return NextUtf8(text, byte).value_or(U'\uFFFD');
}

bool IsUtf8(std::string_view text) {
    for (size_t byte = 0; byte < text.size();)
        if (!NextUtf8(text, byte))
            return false;
    return true;
}

} // namespace brisklane::base
