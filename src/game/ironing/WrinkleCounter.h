#pragma once

#include "engine/render/Texture.h"

#include <span>

namespace brisklane::game {

/// For each texel of a heightmap, how far the iron must go before it is flat. Every garment with that heightmap and
/// threshold shares them.
struct WrinkleLimits {
    /// No red is above this, so a texel with this limit never changes the count.
    static constexpr std::uint8_t Never = 255;

    /// The heights are the picture's alpha, and the threshold is above 0.
    WrinkleLimits(const Picture& heightmap, float threshold);

    /// Made at the first call for a heightmap and kept while it is loaded. Reading a heightmap that is on the graphics
    /// device needs the display; a level's garments have theirs made while the menu shows.
    [[nodiscard]] static std::shared_ptr<const WrinkleLimits> Of(const std::shared_ptr<const Texture>& heightmap,
                                                                 float threshold);
    [[nodiscard]] static bool IsKnown(const std::shared_ptr<const Texture>& heightmap, float threshold);

    int width;
    /// The highest red at which each texel is not yet flat.
    std::vector<std::uint8_t> limits;
    int wrinkledCount = 0;
    /// Wrinkled, but flat before any ironing.
    int flatCount = 0;
};

/// Counts a garment's wrinkled texels that are ironed flat. A texel is wrinkled when its height is at least the
/// threshold, and flat once its height times the share that is not yet ironed is below it.
class WrinkleCounter {
public:
    /// Nothing is ironed at first.
    explicit WrinkleCounter(std::shared_ptr<const WrinkleLimits> limits);
    WrinkleCounter(const Picture& heightmap, float threshold)
        : WrinkleCounter(std::make_shared<const WrinkleLimits>(heightmap, threshold)) {}

    [[nodiscard]] int WrinkledCount() const { return limits->wrinkledCount; }
    [[nodiscard]] int SmoothedCount() const { return smoothedCount; }
    /// Whether the texel still waits for the iron.
    [[nodiscard]] bool IsWrinkleLeft(int x, int y) const;

    /// Takes the mask's texels of an area, whose red is how far each is ironed.
    void Update(const PixelRect& area, std::span<const Texel> mask);

private:
    std::shared_ptr<const WrinkleLimits> limits;
    std::vector<std::uint8_t> isSmoothed;
    int smoothedCount;
};

} // namespace brisklane::game
