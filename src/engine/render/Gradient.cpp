/*
 * Finds a colour by blending linearly between the two keys around a time.
 */
#include "engine/render/Gradient.h"

#include "base/Type.h"

#include <algorithm>

namespace brisklane::engine {

void GradientKey::Describe(TypeBuilder<GradientKey>& type) {
    type.Field("time", &GradientKey::time).Field("color", &GradientKey::color);
}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Field("keys", &Gradient::keys);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::White();
    // A key exactly at `time` counts as passed, so of two keys at one time the later wins and the
    // span to `next` is above zero.
    const auto next = std::ranges::find_if(keys, [=](const GradientKey& key) { return key.time > time; });
    if (next == keys.begin() || next == keys.end())
        return (next == keys.begin() ? keys.front() : keys.back()).color;
    const GradientKey& previous = *std::prev(next);
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

} // namespace brisklane::engine
