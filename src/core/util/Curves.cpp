/*
 * Computes points on Bézier curves and real roots of cubic and quartic polynomials. The curve
 * methods feed their point methods to `Sample`, which spaces the parameter evenly. The solvers
 * take floats but work in double, and the quartic one uses a root of a helper cubic from
 * `CubicRoots`. `Vanishes` decides in both where a value counts as zero, and so which formula is
 * used.
 */
#include "core/util/Curves.h"

#include <algorithm>
#include <numbers>

namespace brisklane::core {
namespace {

// Starts at 1, so the start point is left out and the last point is at t = 1. A count of 4 gives
// 0.25, 0.5, 0.75 and 1; a count of 0 or less gives an empty list.
template <class PointAt>
std::vector<Vector3> Sample(int count, PointAt pointAt) {
    std::vector<Vector3> points;
    for (int i = 1; i <= count; ++i)
        points.push_back(pointAt(static_cast<float>(i) / static_cast<float>(count)));
    return points;
}

/// Whether a difference is no more than the rounding of terms of that size.
bool Vanishes(double difference, double size) {
    return std::abs(difference) <= 1e-12 * size;
}

/// The roots of x³ + bx² + cx + d.
std::vector<double> CubicRoots(double b, double c, double d) {
    // With x = t - b/3 the cubic becomes t³ - 3qt + 2r, and the sign of r² - q³ tells how many
    // real roots it has.
    const double q = (b * b - 3 * c) / 9;
    const double r = (2 * b * b * b - 9 * b * c + 27 * d) / 54;
    const double shift = b / 3;
    const double discriminant = r * r - q * q * q;

    if (Vanishes(discriminant, r * r)) {
        // A repeated root is listed once. For x³ - 3x + 2, q = r = s = 1, which gives -2 and the
        // double root 1. A triple root has s = 0.
        const double s = std::cbrt(r);
        return s == 0 ? std::vector{-shift} : std::vector{-2 * s - shift, s - shift};
    }
    if (discriminant > 0) {
        // One real root. Both terms under the cube root are positive, so nothing cancels and `a`
        // cannot be 0 in the division.
        const double a = -std::copysign(std::cbrt(std::abs(r) + std::sqrt(discriminant)), r);
        return {a + q / a - shift};
    }
    // Three real roots, with q above 0 because q³ exceeds r². They come as smallest, largest,
    // middle: x³ - 6x² + 11x - 6 gives 1, 3, 2.
    constexpr double Third = 2 * std::numbers::pi / 3;
    const double angle = std::acos(r / std::sqrt(q * q * q)) / 3;
    const auto root = [&](double turn) { return -2 * std::sqrt(q) * std::cos(angle + turn) - shift; };
    return {root(0), root(Third), root(-Third)};
}

/// The square root of a sum, so that rounding does not make a double root complex.
double RootOfSum(double a, double b) {
    // A clearly negative sum gives NaN, which is how complex roots of the quartic show in its
    // result.
    return Vanishes(a + b, std::abs(a) + std::abs(b)) ? 0 : std::sqrt(a + b);
}

/// The roots of x⁴ + bx³ + cx² + dx + e, by Ferrari's method.
std::array<double, 4> QuarticRoots(double b, double c, double d, double e) {
    // The coefficient of t once x = t - b/4 has removed the cubic term.
    const double p = b * b * b / 8 - b * c / 2 + d;
    const double shift = b / 4;
    if (Vanishes(p, std::abs(b * c) + std::abs(d))) {
        // In t = x + b/4 only the even powers remain.
        const double square = c - 6 * shift * shift;
        const double constant = e - d * shift + c * shift * shift - 3 * std::pow(shift, 4);
        // Solves a quadratic in t². For x⁴ - 5x² + 4, s = 3, outer = 2 and inner = 1, so the roots
        // are 2, -2, 1 and -1.
        const double s = RootOfSum(square * square, -4 * constant);
        const double outer = RootOfSum(s / 2, -square / 2);
        const double inner = RootOfSum(-s / 2, -square / 2);
        return {outer - shift, -outer - shift, inner - shift, -inner - shift};
    }

    // The first root of the resolvent serves unless it makes r imaginary; the largest never does.
    const auto resolvent = CubicRoots(-c, b * d - 4 * e, -(d * d + (b * b - 4 * c) * e));
    const double y = b * b / 4 - c + resolvent.front() > 0 ? resolvent.front() : std::ranges::max(resolvent);
    // Splits the quartic into two quadratics, one for each sign of r. For x⁴ - x, y = 1 and r = 1,
    // `first` is 1 and `second` is NaN, so the result is 1, 0, NaN, NaN.
    const double r = std::sqrt(b * b / 4 - c + y);
    const double first = RootOfSum(b * b / 2 - c - y, -2 * p / r);
    const double second = RootOfSum(b * b / 2 - c - y, 2 * p / r);
    return {(r + first) / 2 - shift, (r - first) / 2 - shift, (second - r) / 2 - shift, (-second - r) / 2 - shift};
}

} // namespace

Vector3 Bezier::GetLinearPoint(Vector3 start, Vector3 end, float t) {
    return Lerp(start, end, t);
}

Vector3 Bezier::GetQuadraticPoint(Vector3 start, Vector3 end, Vector3 pivot, float t) {
    return Lerp(Lerp(start, pivot, t), Lerp(pivot, end, t), t);
}

Vector3 Bezier::GetCubicPoint(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, float t) {
    // Blends the quadratic curve over start, pivot1, pivot2 with the one over pivot1, pivot2, end.
    // Note that `GetQuadraticPoint` takes its pivot last.
    return Lerp(GetQuadraticPoint(start, pivot2, pivot1, t), GetQuadraticPoint(pivot1, end, pivot2, t), t);
}

std::vector<Vector3> Bezier::GetLinearCurve(Vector3 start, Vector3 end, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetLinearPoint(start, end, t); });
}

std::vector<Vector3> Bezier::GetQuadraticCurve(Vector3 start, Vector3 end, Vector3 pivot, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

std::vector<Vector3> Bezier::GetQuadraticCurve(Vector3 start, Vector3 end, float curviness, int pointsCount) {
    const Vector2 way = end - start;
    // Without a distance in x and y there is no sideways direction, and the division below would
    // be by zero.
    if (curviness == 0 || glm::length(way) == 0)
        return GetLinearCurve(start, end, pointsCount);
    const Vector2 right = Vector2(way.y, -way.x) / glm::length(way);
    // The pivot sits beside the midpoint, to the right of the way for a positive curviness. From
    // (0, 0) to (0, 10) with curviness 1 it is (5, 5), and the curve passes through (2.5, 5), half
    // as far out.
    const Vector2 pivot = Vector2(start) + way / 2.0f + right * (curviness * glm::distance(start, end) / 2);
    return GetQuadraticCurve(start, end, Vector3(pivot, 0), pointsCount);
}

std::vector<Vector3> Bezier::GetCubicCurve(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2,
                                           int pointsCount) {
    if (pivot1 == pivot2)
        return GetQuadraticCurve(start, end, pivot1, pointsCount);
    return Sample(pointsCount, [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    const double leading = a;
    // Needs a nonzero `a`. The list has one to three roots and is not sorted.
    const auto roots = CubicRoots(b / leading, c / leading, d / leading);
    return {roots.begin(), roots.end()};
}

std::array<float, 4> QuadraticFunction::Solutions(float, float b, float c, float d, float e) {
    std::array<float, 4> roots{};
    std::ranges::copy(QuarticRoots(b, c, d, e), roots.begin());
    return roots;
}

} // namespace brisklane::core
