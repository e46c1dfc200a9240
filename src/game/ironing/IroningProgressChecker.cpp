#include "game/ironing/IroningProgressChecker.h"

#include "base/Global.h"

namespace brisklane::game {
namespace {

/// A changed area is read in bands of this many full rows' worth, which two stamps usually fit into.
constexpr int ReadRows = 256;

/// Where every garment's changed areas are read, one garment at a time: made once rather than with each garment.
struct ReadBuffer {
    std::vector<Texel> texels;
};

} // namespace

IroningProgressChecker::IroningProgressChecker(std::shared_ptr<StampTexture> maskTexture,
                                               const std::shared_ptr<const Texture>& originalHeightmap,
                                               float originalHeightmapThreshold, float targetFillRate)
    : maskTexture(std::move(maskTexture)), counter(WrinkleLimits::Of(originalHeightmap, originalHeightmapThreshold)),
      targetFilling(std::nearbyint(static_cast<float>(counter.WrinkledCount()) * targetFillRate)) {
    ReserveReading(originalHeightmap->Width());
}

bool IroningProgressChecker::ReserveReading(int maskWidth) {
    auto& texels = Global<ReadBuffer>().texels;
    const size_t needed = static_cast<size_t>(maskWidth) * ReadRows;
    if (texels.size() >= needed)
        return false;
    texels.resize(needed);
    return true;
}

float IroningProgressChecker::GetProgress() {
    PixelRect left = maskTexture->TakeChangedArea();
    const std::span<Texel> readTexels = Global<ReadBuffer>().texels;
    while (!left.IsEmpty()) {
        PixelRect band = left;
        band.height = std::min(left.height, static_cast<int>(readTexels.size()) / left.width);
        const auto texels = readTexels.first(band.Area());
        maskTexture->GetTexture()->Read(band, texels);
        counter.Update(band, texels);
        left.y += band.height;
        left.height -= band.height;
    }
    return targetFilling > 0 ? Clamp01(static_cast<float>(1 + counter.SmoothedCount()) / targetFilling) : 1;
}

} // namespace brisklane::game
