#pragma once

#include "base/OrderedMap.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Asset.h"
#include "engine/scene/SceneObject.h"

#include <btBulletDynamicsCommon.h>

// Private to this folder: Bullet's side of colliders and bodies.
namespace brisklane::engine {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// The asset "Settings/Physics".
struct PhysicsSettings final : Asset {
    static void Describe(TypeBuilder<PhysicsSettings>& type);
    void OnLoaded() override;

    [[nodiscard]] bool LayersMeet(int a, int b) const { return !avoided[a].Contains(b) && !avoided[b].Contains(a); }

    Vector3 gravity{0, -9.81f, 0};
    /// A layer that is not listed meets every layer that lets it.
    OrderedMap<std::string, LayerMask> meetsOnly;

private:
    std::array<LayerMask, Layers::MaxCount> avoided;
};

/// A Bullet body that leaves its world when it goes. Its user index is its layer.
class WorldBody final : public btRigidBody {
public:
    explicit WorldBody(btDiscreteDynamicsWorld& world) : btRigidBody(0, nullptr, nullptr), world(world) {}
    WorldBody(const WorldBody&) = delete;
    ~WorldBody() override { Leave(); }

    /// Safe to repeat; a new layer takes effect at once.
    void Enter(int layer);
    void Leave();
    /// The collider that a contact point's shape index stands for.
    [[nodiscard]] Collider* ColliderAt(int shapeIndex) const;

    std::vector<Handle<Collider>> colliders;

private:
    btDiscreteDynamicsWorld& world;
};

/// An enabled collider's shape and pose. Unless it is a trigger or part of a dynamic body, it is also a body of its own
/// that is moved along with its transform.
class ColliderProxy {
public:
    ColliderProxy(Collider& collider, btDiscreteDynamicsWorld& world);

    [[nodiscard]] Collider& Source() const { return collider; }
    [[nodiscard]] int Layer() const { return collider.Owner().Layer(); }
    /// As of the last `BeginStep`.
    [[nodiscard]] Rigidbody* Attached() const { return attached; }
    [[nodiscard]] const std::shared_ptr<btCollisionShape>& Shape() const { return shape; }
    [[nodiscard]] const btTransform& Pose() const { return pose; }
    [[nodiscard]] WorldBody& Body() { return body; }

    /// Catches up with the transform.
    void Refresh();
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    /// Returns how far the collider has been moved since the last step.
    float BeginStep();
    /// Puts the body that far along its way.
    void MoveTo(float fraction);

private:
    Collider& collider;
    Handle<Rigidbody> attached;
    std::shared_ptr<btCollisionShape> shape;
    WorldBody body;
    Vector3 scale;
    btTransform pose = btTransform::getIdentity();
    std::optional<std::uint32_t> transformVersion;
    /// Where the current step began; empty while the collider rests or jumps.
    std::optional<btTransform> stepStart;
    bool isPlaced = false;
};

/// The simulation of one `Rigidbody` that is not kinematic.
class DynamicBody {
public:
    DynamicBody(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world) : rigidbody(rigidbody), body(world) {}

    [[nodiscard]] Rigidbody& Source() const { return rigidbody; }

    /// Takes over what the scene did to the body and its colliders since the last step.
    void BeginStep(std::span<const std::unique_ptr<ColliderProxy>> proxies, Vector3 gravity);
    /// Hands the result of a substep to the scene.
    void Publish(float seconds);

private:
    struct Part {
        Handle<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
        btTransform pose;

        bool operator==(const Part& other) const;
    };

    void Rebuild();

    Rigidbody& rigidbody;
    std::vector<Part> parts;
    std::vector<Part> currentParts;
    std::unique_ptr<btCompoundShape> shape;
    WorldBody body;
    btTransform centerOfMass = btTransform::getIdentity();
    std::optional<std::uint32_t> transformVersion;
};

} // namespace brisklane::engine
