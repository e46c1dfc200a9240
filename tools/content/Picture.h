#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace brisklane::tools {

/// RGBA with straight alpha. Row 0 is the top one, as in a PNG file.
struct Picture {
    Picture(int width, int height, glm::u8vec4 fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    [[nodiscard]] glm::u8vec4& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] glm::u8vec4 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<glm::u8vec4> pixels;
};

/// Draws an SVG document at the size that it states. Transparent pixels take the colour of their nearest visible
/// neighbours, so that filtering leaves no dark fringe.
[[nodiscard]] Picture RenderSvg(std::string_view svg);

[[nodiscard]] std::string EncodePng(const Picture& picture);
[[nodiscard]] std::string EncodeJpeg(const Picture& picture);
[[nodiscard]] Picture DecodePng(std::string_view bytes);

} // namespace brisklane::tools
