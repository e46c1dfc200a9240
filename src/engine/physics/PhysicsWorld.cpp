/*
 * Runs the physics step and tells listeners about new contacts. `Step` first lets the collider
 * proxies and then the dynamic bodies catch up with the scene, then advances both in substeps and
 * gathers touching pairs after each one. Listeners are called only once the last substep is done,
 * and only for pairs that were not in the previous step's list. Bullet finds solid contacts during
 * the simulation, while trigger overlaps are tested here pair by pair.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace brisklane::engine {
namespace {

/// A kinematic body moves in strides of at most this, so that a fast one neither skips a trigger nor ends up inside
/// what it pushes.
constexpr float MaxStride = 0.04f;
// Together with `MaxStride` this covers 0.4 units per step; a faster collider moves in longer
// strides.
constexpr int MaxSubsteps = 10;
constexpr float TouchDistance = 0.005f;

// Bullet reserves these pools up front and turns to the heap when they are full, so the numbers
// are not limits.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

struct OverlapTest final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may also report points that are still apart; a positive distance is a gap.
        overlaps = overlaps || point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

// A cheap test that spares most pairs the exact one.
bool BoundsOverlap(const btRigidBody& first, const btRigidBody& second) {
    btVector3 firstMin, firstMax, secondMin, secondMax;
    first.getAabb(firstMin, firstMax);
    second.getAabb(secondMin, secondMax);
    return TestAabbAgainstAabb2(firstMin, firstMax, secondMin, secondMax);
}

// Calls the listeners beside `own` and those beside its rigidbody. Each listener may destroy or
// disable things, so `other` and the listener's state are checked anew before each call.
template <class Listener>
void Notify(const Handle<Collider>& own, const Handle<Collider>& other, void (Listener::*notification)(Collider&)) {
    if (!own)
        return;
    auto listeners = own->Owner().GetComponents<Listener>();
    // A rigidbody on the collider's own object is left out, or its listeners would be called
    // twice.
    if (const Rigidbody* body = own->AttachedRigidbody(); body && &body->Owner() != &own->Owner())
        std::ranges::copy(body->Owner().GetComponents<Listener>(), std::back_inserter(listeners));
    for (Listener* listener : listeners)
        if (other && dynamic_cast<Component*>(listener)->IsActiveAndEnabled())
            Guarded([&] { (listener->*notification)(*other); });
}

} // namespace

// The order does not matter, as Bullet may report the same pair either way round from one step to
// the next.
bool PhysicsWorld::Touch::operator==(const Touch& other) const {
    return (first == other.first && second == other.second) || (first == other.second && second == other.first);
}

PhysicsWorld::PhysicsWorld()
    : settings(Resources::Require<PhysicsSettings>("Settings/Physics")), configuration(SmallPools()) {
    // This callback replaces Bullet's own group and mask test, so `needBroadphaseCollision` alone
    // decides which pairs form.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    FrameLoop::On(FramePhase::Physics).Subscribe(this, &PhysicsWorld::Step);
}

void PhysicsWorld::Add(Collider& collider) {
    proxies.push_back(std::make_unique<ColliderProxy>(collider, world));
}

void PhysicsWorld::Remove(const Collider& collider) {
    // Destroying the proxy also takes its body out of the Bullet world.
    std::erase_if(proxies, [&](const auto& proxy) { return &proxy->Source() == &collider; });
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    bodies.push_back(std::make_unique<DynamicBody>(rigidbody, world));
}

void PhysicsWorld::Remove(const Rigidbody& rigidbody) {
    std::erase_if(bodies, [&](const auto& body) { return &body->Source() == &rigidbody; });
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    // Each hit shortens the reach for the remaining colliders, so whatever is found later is
    // nearer.
    for (const auto& proxy : proxies)
        if (layers.Contains(proxy->Layer()))
            if (auto hit = proxy->Raycast(ray, nearest ? nearest->distance : maxDistance))
                nearest = std::move(hit);
    return nearest;
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
    // Two kinematic bodies cannot push each other. The user index holds the layer.
    return !(a.isKinematicObject() && b.isKinematicObject()) &&
           settings->LayersMeet(a.getUserIndex(), b.getUserIndex());
}

void PhysicsWorld::Step() {
    float longestMove = 0;
    // Proxies come before bodies, because `DynamicBody::BeginStep` reads them.
    for (const auto& proxy : proxies)
        longestMove = std::max(longestMove, proxy->BeginStep());
    for (const auto& body : bodies)
        body->BeginStep(proxies, settings->gravity);

    // The last step's pairs become the ones to compare with; the swap keeps both buffers
    // allocated.
    touches.swap(earlierTouches);
    touches.clear();
    // A longest move of 0.1 gives 0.1 / 0.04 = 2.5, so 3 substeps; with nothing moved it is still
    // 1, so that gravity and velocities act.
    const int substeps = Clamp(static_cast<int>(std::ceil(longestMove / MaxStride)), 1, MaxSubsteps);
    const float seconds = Time::PhysicsStep / static_cast<float>(substeps);
    for (int substep = 1; substep <= substeps; ++substep) {
        for (const auto& proxy : proxies)
            proxy->MoveTo(static_cast<float>(substep) / static_cast<float>(substeps));
        if (!bodies.empty()) {
            // With 0 as the maximum of substeps Bullet advances by exactly `seconds`, without its
            // own fixed step and interpolation.
            world.stepSimulation(seconds, 0);
            for (const auto& body : bodies)
                body->Publish(seconds);
            FindCollisions();
        }
        // Runs even without dynamic bodies, since a kinematic body can enter a trigger too.
        FindTriggerOverlaps();
    }
    NotifyNewTouches();
}

// The casts need every object in the Bullet world to be a `WorldBody`.
void PhysicsWorld::FindCollisions() {
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        for (int contact = 0; contact < manifold.getNumContacts(); ++contact) {
            const btManifoldPoint& point = manifold.getContactPoint(contact);
            // A manifold keeps points that have drifted slightly apart, so closeness is checked. A
            // wider gap still counts if the solver had to push there.
            if (point.getDistance() < TouchDistance || point.getAppliedImpulse() > 0)
                Note(static_cast<const WorldBody*>(manifold.getBody0())->ColliderAt(point.m_index0),
                     static_cast<const WorldBody*>(manifold.getBody1())->ColliderAt(point.m_index1));
        }
    }
}

// Equal attachment also rules out the trigger itself. Two triggers meet twice, once from each
// side, and `Note` drops the second.
void PhysicsWorld::FindTriggerOverlaps() {
    for (const auto& trigger : proxies) {
        if (!trigger->Source().IsTrigger() || !trigger->Shape())
            continue;
        for (const auto& other : proxies) {
            // Equal bodies are either one and the same, or none at all.
            if (other->Attached() == trigger->Attached() || !other->Shape() ||
                !settings->LayersMeet(trigger->Layer(), other->Layer()) ||
                !BoundsOverlap(trigger->Body(), other->Body()))
                continue;
            OverlapTest test;
            // Tests the two bodies directly, so neither has to be in the Bullet world.
            world.contactPairTest(&trigger->Body(), &other->Body(), test);
            if (test.overlaps)
                Note(&trigger->Source(), &other->Source());
        }
    }
}

void PhysicsWorld::Note(Collider* first, Collider* second) {
    // `touches` collects over all substeps, so a pair that lasts through several is kept once. A
    // shape index without a collider gives null and is dropped.
    if (const Touch touch{first, second}; first && second && std::ranges::find(touches, touch) == touches.end())
        touches.push_back(touch);
}

void PhysicsWorld::NotifyNewTouches() {
    for (const Touch& touch : touches) {
        const auto& [first, second] = touch;
        // A pair that stays together is in both lists and remains silent; after a step apart it
        // counts as new. The handles are checked because an earlier listener may have destroyed a
        // collider.
        if (!first || !second || std::ranges::find(earlierTouches, touch) != earlierTouches.end())
            continue;
        // `FindTriggerOverlaps` notes the trigger first, so looking at `first` is enough.
        if (first->IsTrigger()) {
            Notify(first, second, &ITriggerListener::OnTriggerEnter);
            Notify(second, first, &ITriggerListener::OnTriggerEnter);
        } else {
            Notify(first, second, &ICollisionListener::OnCollisionEnter);
            Notify(second, first, &ICollisionListener::OnCollisionEnter);
        }
    }
}

} // namespace brisklane::engine
