/*
 * Builds two-key curves and evaluates a curve by finding the two keys around a time and blending
 * their values and tangents.
 */
#include "engine/math/AnimationCurve.h"

#include "base/Type.h"

#include <algorithm>

namespace brisklane::engine {

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent)
        .Field("inWeight", &Keyframe::inWeight)
        .Field("outWeight", &Keyframe::outWeight)
        .Field("weightedMode", &Keyframe::weightedMode);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type) {
    type.Copyable().Field("keys", &AnimationCurve::keys);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero below, so one key remains and `endValue` is dropped.
    if (startTime == endTime)
        return {{{startTime, startValue}}};
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents default to 0, so the curve is level at both ends.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const {
    // Finds the first key later than `time`, so `span` is positive even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return keys.empty() ? 0 : keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Keyframe& previous = next[-1];
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float u = 1 - t;
    // Tangents are slopes per unit of time, hence the factor `span`. `EaseInOut(0, 0, 2, 10)` at
    // 0.5 has t 0.25 and u 0.75: 0.0625 * 2.5 * 10 = 1.5625.
    return u * u * ((1 + 2 * t) * previous.value + t * span * previous.outTangent) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inTangent);
}

} // namespace brisklane::engine
