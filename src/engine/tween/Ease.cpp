/*
 * Turns linear progress into eased progress. `Evaluate` settles the ends and `Linear` itself, then
 * splits the enumeration value into a family and a form. The table holds just the In curves, so
 * its order and the enumeration's must change together.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace brisklane::engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InBounce(float t) {
    // Time runs backwards here, in units where the first arc is 1 wide. For t = 0.5, u is 1.375,
    // on the second arc: 1 - (0.015625 + 0.75) = 0.234375.
    const float u = (1 - t) * 2.75f;
    const auto arc = [u](float middle, float floor) { return 1 - ((u - middle) * (u - middle) + floor); };
    return u < 1 ? arc(0, 0) : u < 2 ? arc(1.5f, 0.75f) : u < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The In form of each family, in the enumeration's order. The other two forms mirror it.
constexpr std::array<float (*)(float), 7> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * Pi / 0.15f); },
    InBounce,
};

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return t;
    // `OutCubic` is 8, so the index is 7: family 2, the cube, in form 1. At t = 0.5 that gives 1 -
    // 0.125 = 0.875.
    const auto index = static_cast<size_t>(ease) - 1;
    const auto in = Families.at(index / 3);
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace brisklane::engine
