#pragma once

#include "engine/render/Picture.h"

#include <span>

namespace brisklane::tools {

/// The count of smoothed texels, written out in floats over the whole mask. The game's own count is tested and timed
/// against it.
class WrinkleFormula {
public:
    WrinkleFormula(const Picture& heightmap, float threshold) : threshold(threshold) {
        for (const Texel texel : heightmap.texels) {
            const float height = texel.ToColor().a;
            flags.push_back(height >= threshold ? 1 : 0);
            heights.push_back(height * flags.back());
        }
    }

    [[nodiscard]] int CountSmoothed(std::span<const Texel> mask) const {
        float sum = 0;
        for (size_t i = 0; i < mask.size(); ++i)
            sum += flags[i] *
                   static_cast<float>(1 - static_cast<int>((1 - threshold) + (1 - mask[i].ToColor().r) * heights[i]));
        return static_cast<int>(sum);
    }

private:
    std::vector<float> heights;
    std::vector<float> flags;
    float threshold;
};

} // namespace brisklane::tools
