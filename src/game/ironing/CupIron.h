#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::game {

class IronTouchMotion;

/// Sloshes the liquid of the cup-shaped iron and knocks its stick about as the iron moves.
class CoffeeCupController final : public Component {
public:
    static void Describe(TypeBuilder<CoffeeCupController>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void IronTouchMotion_OnPositionChanged(Vector3 movement);

    Handle<Rigidbody> stickRb;
    Handle<Transform> liquid;
    Handle<Transform> cupBody;
    Handle<IronTouchMotion> ironTouchMotion;
    float forceMult = 1;
    /// A stick that is farther from the cup than this is put back.
    float stickMinDistanceFromCup = 0;
    float maxLiquidAngle = 35;
    /// The share of the turn that the liquid makes in each frame.
    float rotationSpeed = 0.05f;
    /// From the frame's movement, as a share of `maxMovementDelta`, to a share of `maxLiquidAngle`.
    AnimationCurve rotationCurve;
    float maxMovementDelta = 0.5f;

    Vector3 stickDefaultPos;
    Quaternion targetLiquidRotation;
};

/// A spring on which one object trails another and leans towards it.
class CupLiquid final : public Component {
public:
    static void Describe(TypeBuilder<CupLiquid>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    Handle<Transform> master;
    Handle<Transform> slave;
    float inertiaFactor = 0.8f;
    float softlyFactor = 0.8f;
    float maxAmplitude = 2;

    Vector3 masterPosition;
    Vector3 slavePosition;
    Vector3 inertia;
};

} // namespace brisklane::game
