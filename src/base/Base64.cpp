/*
 * Encodes bytes in groups of three, each giving four characters of six bits.
 */
#include "base/Base64.h"

namespace brisklane::base {

std::string ToBase64(std::string_view bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        unsigned bits = 0;
        // The cast keeps bytes from 0x80 up from being sign-extended over the other bits.
        for (size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
        // A group of n bytes fills n + 1 characters and '=' the rest: "M" gives the bits 0x4D0000
        // and so "TQ==".
        for (size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? Base64Alphabet[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

} // namespace brisklane::base
