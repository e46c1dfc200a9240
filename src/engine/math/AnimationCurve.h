#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace brisklane::engine {

/// The weights are kept for stored data only; evaluation does not use them.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = 0;
    float outWeight = 0;
    int weightedMode = 0;

    static void Describe(TypeBuilder<Keyframe>& type);
    bool operator==(const Keyframe&) const = default;
};

/// A cubic Hermite curve through keys in rising time, level before the first and after the last.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static void Describe(TypeBuilder<AnimationCurve>& type);

    /// 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;
    bool operator==(const AnimationCurve&) const = default;
};

} // namespace brisklane::engine
