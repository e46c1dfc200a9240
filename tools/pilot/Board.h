#pragma once

#include "engine/scene/SceneObject.h"

namespace brisklane::game {
class WearDef;
}

namespace brisklane::tools {

/// A point of the board, seen from above: the world's x and z.
using BoardPoint = Vector2;

[[nodiscard]] inline BoardPoint OnBoard(const Transform& transform) {
    return {transform.Position().x, transform.Position().z};
}

/// A moving obstacle that costs health.
struct Hazard {
    Handle<Transform> transform;
    BoardPoint position;
    /// Per frame.
    Vector2 velocity;
};

/// A small square of a garment that still has wrinkles.
struct WrinklePatch {
    BoardPoint middle;
    /// From 0 to 1.
    float density = 0;
};

/// What a player sees on the board.
class Board {
public:
    /// Call it in every frame of a level, so that the speeds are right.
    void Look();

    [[nodiscard]] static BoardPoint Iron();
    [[nodiscard]] const std::vector<Hazard>& Hazards() const { return hazards; }
    /// The objects on the board that would stain a garment.
    [[nodiscard]] std::vector<BoardPoint> Stainers() const;
    [[nodiscard]] static std::vector<WrinklePatch> Wrinkles(const game::WearDef& wear);

private:
    Handle<game::WearDef> seenWear;
    std::vector<Hazard> hazards;
    std::vector<Handle<Transform>> stainers;
};

} // namespace brisklane::tools
