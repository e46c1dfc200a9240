#pragma once

#include "base/Namespace.h"

namespace brisklane::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps 0..1 to a share of the way: exactly 0 and 1 at the ends, and beyond them in between for Back and Elastic.
[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace brisklane::engine
