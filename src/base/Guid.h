#pragma once

#include "base/Namespace.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisklane::base {

struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// A random identifier from the system's entropy, whatever the game's seed.
    static Guid New();
    /// Reads 32 hexadecimal digits, bare or grouped 8-4-4-4-12.
    static std::optional<Guid> TryParse(std::string_view text);

    /// Lower case, grouped 8-4-4-4-12.
    [[nodiscard]] std::string ToString() const;
    auto operator<=>(const Guid&) const = default;
};

} // namespace brisklane::base
