/*
 * Turns the finger's way across the input layer into the iron's, frame by frame. The first held
 * frame only records a starting point; later ones smooth the finger's point, scale the step since
 * the last one, keep the result within the zone and turn the iron towards its heading. The stored
 * point is dropped when the touch ends, the game pauses or the state forbids motion, so that the
 * next touch starts afresh. The same step decides whether the iron is slow enough to iron and sets
 * the pace of the haptics.
 */
#include "game/ironing/IronTouchMotion.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/audio/VibrationService.h"
#include "game/data/IronsData.h"
#include "game/data/PlayerDataService.h"
#include "game/hub/GameStage.h"
#include "game/hub/IUaService.h"
#include "game/hub/LayerManager.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/IroningCloth.h"
#include "game/obstacles/ObstacleItem.h"

namespace brisklane::game {
namespace {

constexpr float MinSquaredDrag = 2.5e-7f;
constexpr float ShakeStrength = 0.05f;

bool AllowsMotion(GameStateType state) {
    using enum GameStateType;
    return state == None || state == LaunchGame || state == Ironing || state == WearMoveIn;
}

std::optional<Vector3> PointUnderFinger() {
    const Ray ray = GameStage::Instance().MainCamera().ScreenPointToRay(Input::ScenePointer().position);
    // A miss gives no point, and the callers then leave the iron where it is.
    const auto hit = Physics::Raycast(ray, Physics::Unlimited, LayerManager::Input());
    return hit ? std::optional(hit->point) : std::nullopt;
}

} // namespace

void IroningZone::Describe(TypeBuilder<IroningZone>& type) {
    type.Field("localForwardRight", &IroningZone::localForwardRight)
        .Field("localBackLeft", &IroningZone::localBackLeft);
}

// The y of both offsets limits the world's z. With the zone at x 2 and x offsets of -1 and 1, an x
// of 3.5 becomes 3; the height passes unchanged.
Vector3 IroningZone::ClampIfNeeded(Vector3 position) const {
    const Vector3 origin = GetTransform().Position();
    return {Clamp(position.x, origin.x + localBackLeft.x, origin.x + localForwardRight.x), position.y,
            Clamp(position.z, origin.z + localBackLeft.y, origin.z + localForwardRight.y)};
}

void IronTouchMotion::Describe(TypeBuilder<IronTouchMotion>& type) {
    type.Field("bodyRoot", &IronTouchMotion::bodyRoot, Required())
        .Field("ironingCloth", &IronTouchMotion::ironingCloth, Required())
        .Field("translateSpeed", &IronTouchMotion::translateSpeed)
        .Field("rotationSpeed", &IronTouchMotion::rotationSpeed)
        .Field("movementSmoothingValue", &IronTouchMotion::movementSmoothingValue)
        .Field("maxVelocityForIroning", &IronTouchMotion::maxVelocityForIroning)
        .Field("vibrationDelayMinMax", &IronTouchMotion::vibrationDelayMinMax)
        .Field("movementMagnitudeMinMax", &IronTouchMotion::movementMagnitudeMinMax);
}

void IronTouchMotion::OnCreate() {
    // Read once at creation: a shake lasts as long as this iron's invulnerability, unless a
    // release ends it early.
    durationShake = ServicesHub::Instance().PlayerDataService().CurrentIronInfo().secondsInvulnerability;
}

void IronTouchMotion::OnEnable() {
    IObstacleContactDelegate::OnContactIron().Subscribe(this, &IronTouchMotion::LevelDirector_OnContactIron);
}

void IronTouchMotion::OnDisable() {
    IObstacleContactDelegate::OnContactIron().Unsubscribe(this, &IronTouchMotion::LevelDirector_OnContactIron);
    // The iron is off during the packing, and so would miss the finger being lifted.
    lastFrameInput.reset();
}

void IronTouchMotion::OnUpdate() {
    const GameStage& controller = GameStage::Instance();
    const Pointer pointer = Input::ScenePointer();
    // Stands before the return below, which is taken when the finger is no longer held.
    if (pointer.wasReleased && !controller.IsGamePaused())
        shakeTweener.Kill();
    if (!pointer.isHeld || controller.IsGamePaused() || !AllowsMotion(controller.CurrentGameState())) {
        // Wherever the finger goes meanwhile, the iron must not leap after it.
        lastFrameInput.reset();
        return;
    }
    if (!lastFrameInput)
        BeginTouch();
    else if (!ServicesHub::Instance().UaService().IsUaPanelActive())
        Drag();
}

void IronTouchMotion::BeginTouch() {
    lastFrameInput = PointUnderFinger();
    if (!lastFrameInput)
        return;
    // A finger that has not moved yet must move nothing, wherever the last touch ended.
    smoothMovementController.StartAt(*lastFrameInput);
    IVibrationService& vibration = ServicesHub::Instance().VibrationService();
    vibration.PlayVibration(HapticKind::MediumImpact);
    vibration.SetVibrationDelay(HapticKind::LightImpact, vibrationDelayMinMax.x);
}

void IronTouchMotion::Drag() {
    const auto finger = PointUnderFinger();
    if (!finger)
        return;
    const Vector3 smoothed = smoothMovementController.Move(*finger, movementSmoothingValue);
    // The last point is a smoothed one too, so the steps add up to the smoothed path and not to
    // the finger's raw one.
    Vector3 delta = smoothed - *lastFrameInput;
    delta.y = 0;
    lastFrameInput = smoothed;
    // The limit is the square of 0.0005. It also keeps a drag of zero length, which has no
    // direction to turn to, out of MoveBy.
    if (glm::dot(delta, delta) > MinSquaredDrag)
        MoveBy(delta * translateSpeed);
}

void IronTouchMotion::MoveBy(Vector3 velocity) {
    Transform& iron = GetTransform();
    const Vector3 from = iron.Position();
    const Vector3 to = ironingZone->ClampIfNeeded(from + velocity);
    iron.SetPosition(to);

    // Taken before the clamp, so a finger that drives the iron against the zone's edge can still
    // be too fast to iron.
    const float speed = glm::length(velocity);
    ironingCloth->SetCanIron(speed <= maxVelocityForIroning);
    // By default a speed of 0.008 lies halfway between 0.001 and 0.015, which gives a delay of
    // 0.4275 s.
    const float haste = InverseLerp(movementMagnitudeMinMax.x, movementMagnitudeMinMax.y, speed);
    ServicesHub::Instance().VibrationService().SetVibrationDelay(
        HapticKind::LightImpact, Lerp(vibrationDelayMinMax.x, vibrationDelayMinMax.y, haste));

    const Quaternion look = LookRotation(Normalized(velocity), iron.Up());
    // The position is already set here; what a small angle skips is the turn and the event.
    if (Angle(iron.Rotation(), look) < MinRotationAngle)
        return;
    iron.SetRotation(Slerp(iron.Rotation(), look, rotationSpeed));
    OnPositionChanged.Raise(to - from);
}

void IronTouchMotion::LevelDirector_OnContactIron() {
    shakeTweener = Tweens::ShakePosition(*bodyRoot, durationShake, {ShakeStrength, 0, 0}, Random::Range(5, 10));
}

} // namespace brisklane::game
