#pragma once

#include "engine/math/Math.h"

#include <array>
#include <vector>

namespace brisklane::core {

/// A curve of n points samples t = 1/n to 1, so it leaves out the start and ends on the end.
namespace Bezier {

[[nodiscard]] Vector3 GetLinearPoint(Vector3 start, Vector3 end, float t);
[[nodiscard]] Vector3 GetQuadraticPoint(Vector3 start, Vector3 end, Vector3 pivot, float t);
[[nodiscard]] Vector3 GetCubicPoint(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, float t);

[[nodiscard]] std::vector<Vector3> GetLinearCurve(Vector3 start, Vector3 end, int pointsCount);
[[nodiscard]] std::vector<Vector3> GetQuadraticCurve(Vector3 start, Vector3 end, Vector3 pivot, int pointsCount);
/// The pivot lies at z = 0, to the right of the way by `curviness` times half its length. The curve is straight when
/// the ends have the same x and y.
[[nodiscard]] std::vector<Vector3> GetQuadraticCurve(Vector3 start, Vector3 end, float curviness, int pointsCount);
/// Equal pivots give the quadratic curve.
[[nodiscard]] std::vector<Vector3> GetCubicCurve(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2,
                                                 int pointsCount);

} // namespace Bezier

namespace CubicFunction {

/// The distinct real roots of ax³ + bx² + cx + d, unsorted.
[[nodiscard]] std::vector<float> Solutions(float a, float b, float c, float d);

} // namespace CubicFunction

namespace QuadraticFunction {

/// The roots of the quartic x⁴ + bx³ + cx² + dx + e, with NaN for each that is not real. `a` is taken to be 1.
[[nodiscard]] std::array<float, 4> Solutions(float a, float b, float c, float d, float e);

} // namespace QuadraticFunction
} // namespace brisklane::core
