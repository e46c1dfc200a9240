/*
 * Turns a polyline with rounded corners into points close enough together for the given fineness.
 * TraceCurve first drops coinciding corners, then passes the rest in order to a Tracer, which runs
 * straight to a sharp corner and bends around a round one. Each piece starts from the last point
 * added, so the order of calls shapes the result.
 */
#include "tools/content/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisklane::tools {
namespace {

// Points no farther apart than this count as one. Dropping them keeps Round from normalizing a
// vector of no length.
constexpr float SamePlace = 1e-5f;

/// How far along the edge to `other` the arc of `corner` reaches. Two arcs that do not fit share the edge.
float Reach(const Corner& corner, const Corner& other) {
    // With rounds of 2 and 1 on corners 1.5 apart, half of the wanted 3 fits, so the reaches are 1
    // and 0.5. Two sharp corners give 0 without a division by zero.
    const float wanted = corner.round + other.round;
    return wanted > 0 ? corner.round * std::min(1.0f, glm::distance(corner.point, other.point) / wanted) : 0;
}

class Tracer {
public:
    explicit Tracer(Fineness fineness) : fineness(fineness) {}

    void LineTo(glm::vec4 to) {
        const auto from = points.empty() ? to : points.back();
        // A run of length 1 with a longest edge of 0.4 takes 3 steps. The first point of a curve
        // has no run before it, so no steps are made and it is added alone.
        const float steps = std::ceil(glm::distance(from, to) / fineness.longestEdge);
        for (float step = 1; step < steps; ++step)
            Add(glm::mix(from, to, step / steps));
        Add(to);
    }

    void Round(const Corner& previous, const Corner& corner, const Corner& next) {
        const auto back = glm::normalize(previous.point - corner.point);
        const auto ahead = glm::normalize(next.point - corner.point);
        const auto start = corner.point + back * Reach(corner, previous);
        const auto end = corner.point + ahead * Reach(corner, next);
        // The angle by which the path changes direction: 0 straight on, a half pi at a right
        // angle. The clamp keeps rounding errors out of the range where acos gives no number.
        const float turn = std::acos(std::clamp(-glm::dot(back, ahead), -1.0f, 1.0f));
        const float length = glm::distance(start, end);
        // Chord over turn estimates the radius. The count satisfies both the tolerance and the
        // longest edge, whichever asks for more.
        const int steps = std::max(fineness.StepsOfArc(length / std::max(turn, 0.01f), turn),
                                   static_cast<int>(std::ceil(length / fineness.longestEdge)));

        // With this weight the rational quadratic is a circular arc wherever both reaches are equal.
        const float weight = std::max(std::cos(turn / 2), 0.3f);
        LineTo(start);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const glm::vec3 shares((1 - t) * (1 - t), 2 * t * (1 - t) * weight, t * t);
            Add((start * shares.x + corner.point * shares.y + end * shares.z) / (shares.x + shares.y + shares.z));
        }
    }

    std::vector<glm::vec4> points;

private:
    // Where two arcs share an edge, the end of one is the start of the next; such repeats are
    // dropped here.
    void Add(glm::vec4 point) {
        if (points.empty() || glm::distance(points.back(), point) > SamePlace)
            points.push_back(point);
    }

    Fineness fineness;
};

} // namespace

int Fineness::StepsOfArc(float radius, float radians) const {
    // A facet over an angle s strays radius * (1 - cos(s / 2)) from the arc, which is solved for
    // s. With radius 1 and tolerance 0.01, s is about 0.283, so a half circle takes 12 steps.
    const float step = 2 * std::acos(1 - tolerance / std::max(radius, tolerance));
    return std::max(1, static_cast<int>(std::ceil(radians / step)));
}

int Fineness::StepsOfCircle(float radius) const {
    return 2 * std::max(3, StepsOfArc(radius, std::numbers::pi_v<float>));
}

std::vector<glm::vec4> TraceCurve(const std::vector<Corner>& corners, bool isClosed, Fineness fineness) {
    auto distinct = corners;
    const auto coincide = [](const Corner& a, const Corner& b) { return glm::distance(a.point, b.point) <= SamePlace; };
    distinct.erase(std::unique(distinct.begin(), distinct.end(), coincide), distinct.end());
    if (isClosed && distinct.size() > 1 && coincide(distinct.front(), distinct.back()))
        distinct.pop_back();
    const auto count = distinct.size();
    if (count < 2)
        return {};
    // The ends of an open curve have one neighbour each. Kept sharp, they do not reach the
    // wrapping indices below.
    if (!isClosed)
        distinct.front().round = distinct.back().round = 0;

    Tracer tracer(fineness);
    for (std::size_t index = 0; index < count; ++index) {
        if (distinct[index].round > 0)
            tracer.Round(distinct[(index + count - 1) % count], distinct[index], distinct[(index + 1) % count]);
        else
            tracer.LineTo(distinct[index].point);
    }
    if (isClosed) {
        // Running back to the start divides the closing edge like the others; the repeated first
        // point is then dropped.
        tracer.LineTo(tracer.points.front());
        tracer.points.pop_back();
    }
    return std::move(tracer.points);
}

} // namespace brisklane::tools
