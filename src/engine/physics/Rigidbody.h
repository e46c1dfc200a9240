#pragma once

#include "engine/scene/Component.h"

namespace brisklane::engine {

/// Makes one body of the solid colliders at and below its object. A dynamic body moves its transform at each physics
/// step, and jumps along when someone else moves it. A kinematic one only follows its transform, and pushes dynamic
/// bodies out of its way.
class Rigidbody final : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    [[nodiscard]] bool IsKinematic() const { return isKinematic; }
    [[nodiscard]] Vector3 Velocity() const { return velocity; }
    /// Through the centre of mass, in world space. It wakes the body.
    void AddImpulse(Vector3 impulse);

    [[nodiscard]] bool IsSleeping() const { return isSleeping; }
    /// Stops the body where it is, until something pushes it.
    void Sleep();

    void OnLoaded() override;

private:
    friend class DynamicBody;

    void OnEnable() override;
    void OnDisable() override;

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    /// The rates, per second, at which the speeds decay.
    float drag = 0;
    float angularDrag = 0.05f;
    float maxSpeed = 100;
    /// Per world axis, 1 leaves a motion free and 0 freezes it.
    Vector3 linearFactor{1};
    Vector3 angularFactor{1};

    Vector3 velocity;
    Vector3 angularVelocity;
    bool isSleeping = false;
};

} // namespace brisklane::engine
