#pragma once

#include "base/Namespace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisklane::engine {

/// A set of layers: bit n stands for layer n. Content writes it as a list of layer names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask OfLayer(int layer) { return {1u << layer}; }
    /// An unknown name adds nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    [[nodiscard]] constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The project's layer names, from "Settings/Layers". Layer 0 is every new object's.
namespace Layers {

inline constexpr int MaxCount = 32;

void SetNames(std::vector<std::string> names);
[[nodiscard]] std::optional<int> IndexOf(std::string_view name);

} // namespace Layers
} // namespace brisklane::engine
