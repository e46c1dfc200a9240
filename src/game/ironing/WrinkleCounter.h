#pragma once

#include "engine/render/Picture.h"

#include <span>

namespace brisklane::game {

/// Counts a garment's wrinkled texels that are ironed flat. A texel is wrinkled when its height is at least the
/// threshold, and flat once its height times the share that is not yet ironed is below it.
class WrinkleCounter {
public:
    /// The heights are the picture's alpha, and the threshold is above 0. Nothing is ironed at first.
    WrinkleCounter(const Picture& heightmap, float threshold);

    [[nodiscard]] int WrinkledCount() const { return wrinkledCount; }
    [[nodiscard]] int SmoothedCount() const { return smoothedCount; }
    /// Whether the texel still waits for the iron.
    [[nodiscard]] bool IsWrinkleLeft(int x, int y) const;

    /// Takes the mask's texels of an area, whose red is how far each is ironed.
    void Update(const PixelRect& area, std::span<const Texel> mask);

private:
    /// No red is above this, so a texel with this limit never changes the count.
    static constexpr std::uint8_t Never = 255;

    int width;
    /// For each texel the highest red at which it is not yet flat.
    std::vector<std::uint8_t> limits;
    std::vector<std::uint8_t> isSmoothed;
    int wrinkledCount = 0;
    int smoothedCount = 0;
};

} // namespace brisklane::game
