#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"

#include <limits>

namespace brisklane::engine {

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest collider or trigger along the ray, at its pose of this very moment. A collider that the ray starts in
/// is not hit.
[[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                                                LayerMask layers = LayerMask::All());

} // namespace Physics

/// For a component beside a collider, or beside that collider's `Rigidbody`. Notifications come after a physics step,
/// to both sides, when at least one of them has a `Rigidbody` and "Settings/Physics" lets their layers meet.
class ITriggerListener {
public:
    /// Two colliders began to overlap, and at least one of them is a trigger.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~ITriggerListener() = default;
};

/// As `ITriggerListener`, for solid colliders.
class ICollisionListener {
public:
    /// Two colliders began to touch, and at least one of them belongs to a dynamic body.
    virtual void OnCollisionEnter(Collider& other) = 0;

protected:
    ~ICollisionListener() = default;
};

void RegisterPhysicsTypes();

} // namespace brisklane::engine
