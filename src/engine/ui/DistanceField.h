#pragma once

#include "base/Namespace.h"

#include <cstdint>
#include <span>

namespace brisklane::engine {

/// Replaces antialiased coverage by the distance to the shape's edge: 0 is `spread` texels outside, 255 as far inside.
void CoverageToDistanceField(std::span<std::uint8_t> texels, int width, float spread);

} // namespace brisklane::engine
