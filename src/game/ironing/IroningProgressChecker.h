#pragma once

#include "game/ironing/StampTexture.h"
#include "game/ironing/WrinkleCounter.h"

namespace brisklane::game {

/// Measures how much of a garment is ironed. It must be its mask's only reader of changed areas.
class IroningProgressChecker {
public:
    /// The heightmap is as large as the mask. The rate is the share of its wrinkles that makes the garment done.
    IroningProgressChecker(std::shared_ptr<StampTexture> maskTexture,
                           const std::shared_ptr<const Texture>& originalHeightmap, float originalHeightmapThreshold,
                           float targetFillRate);

    /// From 0 to 1, counting from one texel. Waits for the graphics device if the mask has changed.
    [[nodiscard]] float GetProgress();
    /// As of the last `GetProgress`.
    [[nodiscard]] const WrinkleCounter& Wrinkles() const { return counter; }

    /// Grows the buffer that every checker reads its mask into, so that it fits masks of that width. Whether it grew.
    static bool ReserveReading(int maskWidth);

private:
    std::shared_ptr<StampTexture> maskTexture;
    WrinkleCounter counter;
    float targetFilling;
};

} // namespace brisklane::game
