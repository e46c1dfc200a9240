#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brisklane::engine {

/// A colour of 8 bits a channel, with straight alpha.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Texel From(Color color);
    [[nodiscard]] Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Texel&) const = default;
};

/// Whole pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    /// The smallest one that covers `rect`.
    static PixelRect Covering(const Rect& rect);
    [[nodiscard]] PixelRect Intersection(const PixelRect& other) const;
    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] size_t Area() const { return IsEmpty() ? 0 : static_cast<size_t>(width) * height; }
    bool operator==(const PixelRect&) const = default;
};

/// Texels in memory, row by row from the bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Texel> texels;

    Picture() = default;
    Picture(int width, int height, Texel fill = {});

    /// Reads PNG or JPEG; anything else raises `FormatError`. Safe on any thread.
    static Picture Decode(std::string_view bytes);
    [[nodiscard]] std::string EncodePng() const;
    [[nodiscard]] std::string EncodeJpeg(int quality) const;

    [[nodiscard]] Texel& At(int x, int y) { return texels.at(static_cast<size_t>(y) * width + x); }
    [[nodiscard]] Texel At(int x, int y) const { return texels.at(static_cast<size_t>(y) * width + x); }
};

} // namespace brisklane::engine
