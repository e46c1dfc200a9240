/*
 * Registers enabled colliders with the physics world and turns their fields into Bullet shapes.
 * Enabling a collider adds it to the world and disabling takes it out again. The `BuildShape`
 * overrides bake the given scale into the dimensions by magnitude, so a mirrored object gets the
 * same shape; they leave `center` out, so the shape lies around its own origin.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace brisklane::engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Owner().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    // The world may already be gone, and then there is nothing to leave.
    if (auto* world = GlobalIfExists<PhysicsWorld>())
        world->Remove(*this);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
    // Keeps a flat box from losing all thickness: a size of 0 on one axis still gives a half
    // extent of 0.0001.
    constexpr float MinHalfExtent = 1e-4f;
    return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size * scale) / 2.0f, MinHalfExtent)));
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
    scale = glm::abs(scale);
    // A Bullet sphere has one radius, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
    // gives 1.5.
    return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    scale = glm::abs(scale);
    const int axis = static_cast<int>(direction);
    // The two axes across the capsule; the modulo wraps, so for Y (1) they are Z (2) and X (0).
    const float scaledRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Bullet wants the length between the cap centres, not from tip to tip: height 2 and radius
    // 0.5 leave 1. A height below the diameter gives 0, a sphere.
    const float shaft = std::max(height * scale[axis] - 2 * scaledRadius, 0.0f);
    switch (direction) {
    case Direction::X: return std::make_unique<btCapsuleShapeX>(scaledRadius, shaft);
    case Direction::Z: return std::make_unique<btCapsuleShapeZ>(scaledRadius, shaft);
    default: return std::make_unique<btCapsuleShape>(scaledRadius, shaft);
    }
}

} // namespace brisklane::engine
