/*
 * Counts ironed wrinkles without doing any height arithmetic per texel during play. For each
 * heightmap and threshold, a table of red limits is worked out once and shared; a counter then
 * only compares the mask's red with the limit at the same index. Each counter remembers which
 * texels were flat, so an update adds only the difference and can cover just the changed area.
 */
#include "game/ironing/WrinkleCounter.h"

#include "base/Global.h"

#include <algorithm>
#include <array>

namespace brisklane::game {
namespace {

constexpr int Levels = 256;

/// The highest red at which a texel of that height is not flat, or -1 if it is flat from the start.
int LimitOf(float height, float threshold) {
    // Searches down from full red for the first value that is not flat. With height 128/255 and
    // threshold 0.1, red 205 leaves about 0.098 and is flat, while 204 leaves about 0.1004, so the
    // limit is 204. A threshold above 0 makes 255 always flat, which keeps real limits apart from
    // `Never`. As callers pass heights of at least the threshold, -1 comes only from rounding.
    int red = Levels - 1;
    while (red >= 0 && (1 - threshold) + (1 - static_cast<float>(red) / 255) * height < 1)
        --red;
    return red;
}

/// The limits made so far, by heightmap. A heightmap that is unloaded takes its limits along at the next lookup.
struct KnownLimits {
    struct Entry {
        std::weak_ptr<const Texture> heightmap;
        float threshold;
        std::shared_ptr<const WrinkleLimits> limits;
    };

    std::vector<Entry>::iterator Find(const std::shared_ptr<const Texture>& heightmap, float threshold) {
        // Even a mere `IsKnown` drops the expired entries.
        std::erase_if(entries, [](const Entry& entry) { return entry.heightmap.expired(); });
        return std::ranges::find_if(entries, [&](const Entry& entry) {
            // Neither owner coming before the other means the same heightmap, and needs no lock on
            // the weak pointer. The threshold must match exactly; another value gets its own
            // entry.
            return !entry.heightmap.owner_before(heightmap) && !heightmap.owner_before(entry.heightmap) &&
                   entry.threshold == threshold;
        });
    }

    std::vector<Entry> entries;
};

} // namespace

WrinkleLimits::WrinkleLimits(const Picture& heightmap, float threshold)
    : width(heightmap.width), limits(heightmap.texels.size()) {
    // Alpha has only 256 values, so the limit search runs at most once per height and not once per
    // texel.
    std::array<int, Levels> texelsOfHeight{};
    for (const Texel& texel : heightmap.texels)
        ++texelsOfHeight[texel.a];

    std::array<std::uint8_t, Levels> limitOfHeight{};
    // Stays for heights below the threshold and for those that are flat from the start.
    limitOfHeight.fill(Never);
    for (int alpha = 0; alpha < Levels; ++alpha) {
        const float height = static_cast<float>(alpha) / 255;
        if (height < threshold)
            continue;
        wrinkledCount += texelsOfHeight[alpha];
        if (const int limit = LimitOf(height, threshold); limit >= 0)
            limitOfHeight[alpha] = static_cast<std::uint8_t>(limit);
        else
            flatCount += texelsOfHeight[alpha];
    }
    std::ranges::transform(heightmap.texels, limits.begin(), [&](Texel texel) { return limitOfHeight[texel.a]; });
}

std::shared_ptr<const WrinkleLimits> WrinkleLimits::Of(const std::shared_ptr<const Texture>& heightmap,
                                                       float threshold) {
    KnownLimits& known = Global<KnownLimits>();
    if (const auto found = known.Find(heightmap, threshold); found != known.entries.end())
        return found->limits;
    auto limits = std::make_shared<const WrinkleLimits>(heightmap->ToPicture(), threshold);
    // The table holds the heightmap weakly, so it doesn't keep it loaded. Counters share ownership
    // of the limits and can go on using them after the entry is dropped.
    known.entries.push_back({heightmap, threshold, limits});
    return limits;
}

bool WrinkleLimits::IsKnown(const std::shared_ptr<const Texture>& heightmap, float threshold) {
    KnownLimits& known = Global<KnownLimits>();
    const auto found = known.Find(heightmap, threshold);
    return found != known.entries.end();
}

// Texels that are flat from the start have the limit `Never`, so `Update` can't count them;
// starting from their number lets the count reach the wrinkled total. `this->` is needed, as the
// plain name is the parameter, which has been moved from.
WrinkleCounter::WrinkleCounter(std::shared_ptr<const WrinkleLimits> limits)
    : limits(std::move(limits)), isSmoothed(this->limits->limits.size()), smoothedCount(this->limits->flatCount) {}

bool WrinkleCounter::IsWrinkleLeft(int x, int y) const {
    const size_t index = static_cast<size_t>(y) * limits->width + x;
    return limits->limits[index] != WrinkleLimits::Never && !isSmoothed[index];
}

// The area must lie inside the heightmap, and the mask must hold its rows without gaps.
void WrinkleCounter::Update(const PixelRect& area, std::span<const Texel> mask) {
    // Locals, plain pointers and a narrow sum let the compiler work on a row in wide registers.
    const int columns = area.width;
    for (int row = 0; row < area.height; ++row) {
        const size_t start = static_cast<size_t>(area.y + row) * limits->width + area.x;
        const Texel* texels = mask.data() + static_cast<size_t>(row) * columns;
        const std::uint8_t* rowLimits = limits->limits.data() + start;
        std::uint8_t* rowSmoothed = isSmoothed.data() + start;
        // Holds one row's sum, so an area may be at most 32767 texels wide.
        std::int16_t change = 0;
        for (int x = 0; x < columns; ++x) {
            const std::uint8_t now = texels[x].r > rowLimits[x];
            // Gives 1, 0 or -1. At limit 204, red 205 adds one the first time and nothing when it
            // is seen again; a fall back to 204 takes it off.
            change += static_cast<std::int8_t>(now - rowSmoothed[x]);
            rowSmoothed[x] = now;
        }
        smoothedCount += change;
    }
}

} // namespace brisklane::game
