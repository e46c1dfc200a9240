#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace brisklane::game {

/// Smooths a track with a chain of points, each of which trails the one before it on a leash.
class SmoothMovementController {
public:
    explicit SmoothMovementController(int count) : count(count) {}

    /// Gathers the whole chain at the point, as a new track starts there and not where the last one ended.
    void StartAt(Vector3 point) { points.assign(count, point); }

    /// Puts the chain's head at the point and returns its tail. The first call puts all of it there.
    Vector3 Move(Vector3 moveTo, float length) {
        if (points.empty())
            StartAt(moveTo);
        points.front() = moveTo;
        for (size_t i = 1; i < points.size(); ++i)
            points[i] = MovePointToPoint(points[i], points[i - 1], length);
        return points.back();
    }

    [[nodiscard]] static Vector3 MovePointToPoint(Vector3 movingPoint, Vector3 targetPoint, float maxDistance) {
        const Vector3 leash = movingPoint - targetPoint;
        const float length = glm::length(leash);
        return length <= maxDistance ? movingPoint : targetPoint + leash / length * maxDistance;
    }

private:
    std::vector<Vector3> points;
    int count;
};

} // namespace brisklane::game
