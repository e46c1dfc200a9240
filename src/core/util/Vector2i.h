#pragma once

#include "base/Text.h"
#include "engine/math/Math.h"

namespace brisklane::core {

/// A cell of a grid.
struct Vector2i {
    int x = 0;
    int y = 0;

    static const Vector2i Zero, One, Left, Right, Up, Down;

    /// Reads two numbers between blanks. Any other count gives zero, and so does a piece that is no number.
    static Vector2i Parse(std::string_view text) {
        auto pieces = Split(text, ' ');
        std::erase(pieces, "");
        if (pieces.size() != 2)
            return {};
        return {ParseNumber<int>(pieces[0]).value_or(0), ParseNumber<int>(pieces[1]).value_or(0)};
    }
    /// In steps along the axes.
    static int Distance(Vector2i a, Vector2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

    [[nodiscard]] Vector3 ConvertToV3() const { return {x, y, 0}; }
    [[nodiscard]] std::string ToString() const { return fmt::format("{}  {}", x, y); }
    [[nodiscard]] int GetHashCode() const { return x ^ y; }

    Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Vector2i&) const = default;
};

inline constexpr Vector2i Vector2i::Zero{0, 0};
inline constexpr Vector2i Vector2i::One{1, 1};
inline constexpr Vector2i Vector2i::Left{-1, 0};
inline constexpr Vector2i Vector2i::Right{1, 0};
inline constexpr Vector2i Vector2i::Up{0, 1};
inline constexpr Vector2i Vector2i::Down{0, -1};

} // namespace brisklane::core
