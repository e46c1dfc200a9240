#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace brisklane::engine {

struct GradientKey {
    float time = 0;
    Color color = Color::White();

    static void Describe(TypeBuilder<GradientKey>& type);
    bool operator==(const GradientKey&) const = default;
};

/// Colours along 0..1, from keys in rising time. It is white by default, and without keys.
struct Gradient {
    std::vector<GradientKey> keys{{0}, {1}};

    static void Describe(TypeBuilder<Gradient>& type);

    [[nodiscard]] Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;
};

} // namespace brisklane::engine
