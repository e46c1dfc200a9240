/*
 * Makes the contents of a cup react to movement in two independent ways. One subscribes to the
 * iron's displacement while enabled, pushes the stick and sets a tilt that each frame then
 * approaches. The other uses no event: its physics step moves a trailing point by a spring, and
 * its frame update reads the leading object's position and poses the trailing object from both
 * points.
 */
#include "game/ironing/CupIron.h"

#include "game/ironing/IronTouchMotion.h"

namespace brisklane::game {

void CoffeeCupController::Describe(TypeBuilder<CoffeeCupController>& type) {
    using Self = CoffeeCupController;
    type.Field("stickRb", &Self::stickRb, Required())
        .Field("liquid", &Self::liquid, Required())
        .Field("cupBody", &Self::cupBody, Required())
        .Field("ironTouchMotion", &Self::ironTouchMotion, Required())
        .Field("forceMult", &Self::forceMult)
        .Field("stickMinDistanceFromCup", &Self::stickMinDistanceFromCup)
        .Field("maxLiquidAngle", &Self::maxLiquidAngle)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("rotationCurve", &Self::rotationCurve)
        .Field("maxMovementDelta", &Self::maxMovementDelta);
}

void CoffeeCupController::OnCreate() {
    stickDefaultPos = stickRb->GetTransform().LocalPosition();
}

void CoffeeCupController::OnEnable() {
    ironTouchMotion->OnPositionChanged.Subscribe(this, &CoffeeCupController::IronTouchMotion_OnPositionChanged);
}

void CoffeeCupController::OnDisable() {
    if (ironTouchMotion)
        ironTouchMotion->OnPositionChanged.Unsubscribe(this, &CoffeeCupController::IronTouchMotion_OnPositionChanged);
}

void CoffeeCupController::OnUpdate() {
    liquid->SetRotation(Slerp(liquid->Rotation(), targetLiquidRotation, rotationSpeed));
}

void CoffeeCupController::IronTouchMotion_OnPositionChanged(Vector3 movement) {
    // Pushed against the movement, the stick lags behind the iron.
    stickRb->AddImpulse(-movement * forceMult);
    Transform& stick = stickRb->GetTransform();
    if (glm::distance(stick.Position(), cupBody->Position()) > stickMinDistanceFromCup) {
        stick.SetLocalPosition(stickDefaultPos);
        stick.SetLocalRotation({});
    }
    // With the default 35 and 0.5, a movement of 0.25 reads the curve at 0.5; a result of 0.4
    // gives a tilt of 14 degrees.
    const float tilt = Clamp01(rotationCurve.Evaluate(glm::length(movement) / maxMovementDelta)) * maxLiquidAngle;
    targetLiquidRotation = AngleAxis(tilt, glm::cross(Axis::Up, Normalized(movement)));
}

void CupLiquid::Describe(TypeBuilder<CupLiquid>& type) {
    type.Field("master", &CupLiquid::master, Required())
        .Field("slave", &CupLiquid::slave, Required())
        .Field("inertiaFactor", &CupLiquid::inertiaFactor)
        .Field("softlyFactor", &CupLiquid::softlyFactor)
        .Field("maxAmplitude", &CupLiquid::maxAmplitude);
}

void CupLiquid::OnStart() {
    // Both points start together, so the spring has no gap to close at first.
    masterPosition = slavePosition = master->Position();
}

void CupLiquid::OnPhysicsStep() {
    // With softlyFactor at 0.8 a fifth of the gap is added: a gap of 1 moves the point by 0.2, and
    // 0.16 is carried into the next step.
    inertia += Lerp(masterPosition, slavePosition, softlyFactor) - slavePosition;
    slavePosition += inertia;
    inertia *= inertiaFactor;
}

void CupLiquid::OnUpdate() {
    masterPosition = master->Position();
    slavePosition = SmoothMovementController::MovePointToPoint(slavePosition, masterPosition, maxAmplitude);
    // Without a gap this is straight up; a trailing point one unit to the side leans it by 45
    // degrees.
    const Vector3 up = masterPosition - slavePosition + Axis::Up;
    slave->SetPositionAndRotation(slavePosition, LookRotation(glm::cross(up, -Axis::Right), up));
}

} // namespace brisklane::game
