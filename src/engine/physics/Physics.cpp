/*
 * Offers ray casts to the rest of the engine by forwarding them to the physics world, and
 * registers the component types of this folder.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace brisklane::engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // The world expects a unit direction, so that distances do not depend on the length given. A
    // zero direction hits nothing.
    const Vector3 direction = Normalized(ray.direction);
    if (direction == Vector3())
        return std::nullopt;
    return Global<PhysicsWorld>().Raycast({ray.origin, direction}, maxDistance, layers);
}

void RegisterPhysicsTypes() {
    RegisterTypes<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody>();
}

} // namespace brisklane::engine
