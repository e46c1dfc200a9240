#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/ironing/SmoothMovementController.h"

namespace brisklane::game {

class IroningCloth;

/// Keeps the iron on the board. The limits are offsets along the world's x and z; the zone's own rotation and scale
/// play no role.
class IroningZone final : public Component {
public:
    static void Describe(TypeBuilder<IroningZone>& type);

    [[nodiscard]] Vector3 ClampIfNeeded(Vector3 position) const;

    Vector2 localForwardRight;
    Vector2 localBackLeft;
};

/// Moves the iron as far as the finger moves, wherever the finger is, and turns it the way it goes. Speeds are world
/// units per frame.
class IronTouchMotion final : public Component {
public:
    static constexpr float MinRotationAngle = 1;

    static void Describe(TypeBuilder<IronTouchMotion>& type);

    /// Raised with the frame's displacement, in the frames in which the iron also turns.
    Event<Vector3> OnPositionChanged;

    [[nodiscard]] game::IroningZone* IroningZone() const { return ironingZone; }
    void SetIroningZone(game::IroningZone* value) { ironingZone = value; }
    [[nodiscard]] float TranslateSpeed() const { return translateSpeed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void BeginTouch();
    void Drag();
    void MoveBy(Vector3 velocity);
    void LevelDirector_OnContactIron();

    Handle<Transform> bodyRoot;
    Handle<IroningCloth> ironingCloth;
    /// The iron's way for each unit of the finger's.
    float translateSpeed = 1;
    /// The share of the turn that is made in each frame.
    float rotationSpeed = 0;
    /// The length of the smoother's leash.
    float movementSmoothingValue = 10;
    float maxVelocityForIroning = 0.3f;
    /// The seconds between haptics at the two speeds of `movementMagnitudeMinMax`.
    Vector2 vibrationDelayMinMax{0.8f, 0.055f};
    Vector2 movementMagnitudeMinMax{0.001f, 0.015f};

    Handle<game::IroningZone> ironingZone;
    SmoothMovementController smoothMovementController{2};
    std::optional<Vector3> lastFrameInput;
    float durationShake = 0;
    Tween shakeTweener;
};

} // namespace brisklane::game
