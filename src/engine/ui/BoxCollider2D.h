#pragma once

#include "engine/scene/Transform.h"

namespace brisklane::engine {

/// A box in its object's xy plane that points can be tested against. Nothing collides with it.
class BoxCollider2D final : public Component {
public:
    Vector2 size{1};
    Vector2 offset;

    static void Describe(TypeBuilder<BoxCollider2D>& type) {
        type.Field("size", &BoxCollider2D::size).Field("offset", &BoxCollider2D::offset);
    }

    [[nodiscard]] bool Contains(Vector3 worldPoint) const {
        const Vector2 local = Vector2(GetTransform().InverseTransformPoint(worldPoint)) - offset;
        return glm::all(glm::lessThanEqual(glm::abs(local), size / 2.0f));
    }
};

} // namespace brisklane::engine
