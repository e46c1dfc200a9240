#pragma once

#include "engine/scene/Component.h"

class btCollisionShape;

namespace brisklane::engine {

class Rigidbody;

/// A volume that rays hit, that bodies bump into or, as a trigger, that only reports what enters it. It follows its
/// transform, scale included.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    [[nodiscard]] bool IsTrigger() const { return isTrigger; }
    [[nodiscard]] Vector3 Center() const { return center; }
    /// The nearest body at or above this object, or null.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void InvalidateShape() { isShapeStale = true; }

private:
    friend class ColliderProxy;

    /// The shape around `center` at that scale; null when there is none.
    [[nodiscard]] virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;

    Vector3 center;
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;
    bool isShapeStale = true;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    /// In local space.
    [[nodiscard]] Vector3 Size() const { return size; }

private:
    [[nodiscard]] std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

    Vector3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

private:
    [[nodiscard]] std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(TypeBuilder<CapsuleCollider>& type);

private:
    [[nodiscard]] std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Direction direction = Direction::Y;
};

} // namespace brisklane::engine
