#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace brisklane::tools {

/// A corner of a polyline in up to four dimensions. It is replaced by an arc that starts `round` before it and ends
/// `round` after it, or as far away as its neighbours leave room for; large values therefore give a smooth spline.
struct Corner {
    glm::vec4 point;
    float round = 0;
};

/// How finely shapes are cut into triangles.
struct Fineness {
    /// The most that a facet may stray from the true surface.
    float tolerance;
    /// Straight runs are divided too, since occlusion is stored in the vertices.
    float longestEdge;

    [[nodiscard]] int StepsOfArc(float radius, float radians) const;
    [[nodiscard]] int StepsOfCircle(float radius) const;
};

/// The points along the rounded polyline. A closed one does not repeat its first point.
[[nodiscard]] std::vector<glm::vec4> TraceCurve(const std::vector<Corner>& corners, bool isClosed, Fineness fineness);

} // namespace brisklane::tools
