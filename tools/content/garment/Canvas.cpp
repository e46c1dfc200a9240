/*
 * Blurs a canvas with sliding box sums and measures its slope from neighbouring texels; both read
 * past the border through Clamped, which repeats the edge texels.
 */
#include "tools/content/garment/Canvas.h"

namespace brisklane::tools {
namespace {

/// Averages along the rows and transposes, so that two calls blur both ways.
Canvas<float> BlurRowsTransposed(const Canvas<float>& source, int reach) {
    Canvas<float> result(source.Size());
    const float share = 1.0f / static_cast<float>(2 * reach + 1);
    for (int y = 0; y < source.Size(); ++y) {
        float sum = 0;
        for (int x = -reach; x <= reach; ++x)
            sum += source.Clamped(x, y);
        for (int x = 0; x < source.Size(); ++x) {
            result.At(y, x) = sum * share;
            // With a reach of 2, moving from x = 5 to 6 adds texel 8 and drops texel 3.
            sum += source.Clamped(x + reach + 1, y) - source.Clamped(x - reach, y);
        }
    }
    return result;
}

} // namespace

Canvas<float> Blurred(Canvas<float> canvas, float radius) {
    const int reach = std::max(1, static_cast<int>(radius / canvas.TexelSize() / 2));
    // Each pass transposes, so the count must stay even to hand the canvas back upright.
    for (int pass = 0; pass < 4; ++pass)
        canvas = BlurRowsTransposed(canvas, reach);
    return canvas;
}

glm::vec2 Gradient(const Canvas<float>& canvas, int x, int y) {
    return glm::vec2(canvas.Clamped(x + 1, y) - canvas.Clamped(x - 1, y),
                     canvas.Clamped(x, y + 1) - canvas.Clamped(x, y - 1)) /
           (2 * canvas.TexelSize());
}

} // namespace brisklane::tools
