#include "base/Guid.h"

#include <fmt/core.h>

#include <charconv>
#include <random>

namespace brisklane::base {
namespace {

bool StartsGroup(size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

} // namespace

Guid Guid::New() {
    std::random_device entropy;
    Guid guid;
    for (auto& byte : guid.bytes)
        byte = static_cast<std::uint8_t>(entropy());
    guid.bytes[6] = (guid.bytes[6] & 0x0f) | 0x40; // Version 4.
    guid.bytes[8] = (guid.bytes[8] & 0x3f) | 0x80;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    const bool grouped = text.size() == 36;
    if (!grouped && text.size() != 32)
        return std::nullopt;
    Guid guid;
    const char* next = text.data();
    for (size_t i = 0; i < guid.bytes.size(); ++i, next += 2) {
        if (grouped && StartsGroup(i) && *next++ != '-')
            return std::nullopt;
        if (std::from_chars(next, next + 2, guid.bytes[i], 16).ptr != next + 2)
            return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        text += fmt::format("{}{:02x}", StartsGroup(i) ? "-" : "", bytes[i]);
    return text;
}

} // namespace brisklane::base
