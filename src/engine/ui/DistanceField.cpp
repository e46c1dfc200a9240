#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brisklane::engine {
namespace {

/// The way from a texel's centre to the nearest point of the edge that is known so far.
struct Offset {
    float x = 1e4f;
    float y = 1e4f;
};

/// Gives each texel beside the edge its exact offset, from its coverage and the direction in which coverage changes.
void SeedEdge(const std::uint8_t* coverage, Offset* offsets, int width, int height) {
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const std::uint8_t* at = coverage + y * width + x;
            const bool isHardEdge = *at == 255 && !(at[-1] && at[1] && at[-width] && at[width]);
            if (*at == 0 || (*at == 255 && !isHardEdge))
                continue;
            const int rising = at[width + 1] - at[-width - 1];
            const int falling = at[-width + 1] - at[width - 1];
            const auto slopeX = static_cast<float>(2 * (at[1] - at[-1]) + rising + falling);
            const auto slopeY = static_cast<float>(2 * (at[width] - at[-width]) + rising - falling);
            const float scale = (0.5f - static_cast<float>(*at) / 255) / std::max(std::hypot(slopeX, slopeY), 1.0f);
            offsets[y * width + x] = {slopeX * scale, slopeY * scale};
        }
    }
}

/// Hands offsets on to the neighbours, from the first texel to the last (`step` 1) or back (-1).
void Sweep(Offset* offsets, int width, int height, int step) {
    const int neighbours[4][2] = {{-step, 0}, {-1, -step}, {0, -step}, {1, -step}};
    for (int y = step > 0 ? 1 : height - 2; y > 0 && y < height - 1; y += step) {
        for (int x = step > 0 ? 1 : width - 2; x > 0 && x < width - 1; x += step) {
            Offset* own = offsets + y * width + x;
            for (const auto& [dx, dy] : neighbours) {
                const Offset& other = own[dy * width + dx];
                const Offset via{other.x + static_cast<float>(dx), other.y + static_cast<float>(dy)};
                if (via.x * via.x + via.y * via.y < own->x * own->x + own->y * own->y)
                    *own = via;
            }
        }
    }
}

} // namespace

void CoverageToDistanceField(std::span<std::uint8_t> texels, int width, float spread) {
    const int height = static_cast<int>(texels.size()) / width;
    std::vector<Offset> offsets(texels.size());
    SeedEdge(texels.data(), offsets.data(), width, height);
    for (const int step : {1, -1, 1})
        Sweep(offsets.data(), width, height, step);

    for (size_t i = 0; i < texels.size(); ++i) {
        const auto [x, y] = offsets[i];
        const float distance = std::min(std::sqrt(x * x + y * y) / spread, 1.0f);
        texels[i] = static_cast<std::uint8_t>(128 + (texels[i] >= 128 ? distance : -distance) * 127.5f);
    }
}

} // namespace brisklane::engine
