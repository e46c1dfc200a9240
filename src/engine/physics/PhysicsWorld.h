/*
 * Holds the Bullet world together with a proxy for each enabled collider and a simulation for each
 * enabled dynamic rigidbody. Components add and remove themselves, and the frame loop drives the
 * private step.
 */
#pragma once

#include "base/Global.h"
#include "engine/physics/Bodies.h"

namespace brisklane::engine {

/// Private to this folder: steps the enabled colliders and bodies, and sends their notifications.
class PhysicsWorld final : public Trackable, private btOverlapFilterCallback {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(const Rigidbody& rigidbody);

    [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

private:
    struct Touch {
        Handle<Collider> first;
        Handle<Collider> second;

        // Equal in either order.
        bool operator==(const Touch& other) const;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    void Step();
    void FindCollisions();
    void FindTriggerOverlaps();
    void Note(Collider* first, Collider* second);
    void NotifyNewTouches();

    std::shared_ptr<const PhysicsSettings> settings;
    // The world points to the four members from here on, so they are declared before it and
    // outlive it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // Declared after `world`, so that these go first: their bodies leave the world in their
    // destructors.
    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    std::vector<std::unique_ptr<DynamicBody>> bodies;
    std::vector<Touch> touches;
    // The pairs of the previous step, which are not reported again.
    std::vector<Touch> earlierTouches;
};

} // namespace brisklane::engine
