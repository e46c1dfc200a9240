#pragma once

#include "engine/math/AnimationCurve.h"
#include "game/ironing/WearDef.h"

#include <span>

namespace brisklane::game {

class Cloth;

/// Takes the packing camera from the folding place to the wardrobe.
class PackingCameraMover final : public Component {
public:
    static void Describe(TypeBuilder<PackingCameraMover>& type);

    void MoveCamera(Action<> onComplete);

private:
    float movementTime = 0;
    AnimationCurve movementCurve;
    float rotationTime = 0;
    AnimationCurve rotationCurve;
    Handle<Transform> targetPositionTransform;
};

/// The end of a level: shows each garment, folds it one step for each tap, and with one more tap puts it on its shelf.
/// The level is won when the last one is there.
class Wardrobe final : public Component {
public:
    static void Describe(TypeBuilder<Wardrobe>& type);

    [[nodiscard]] Vector3 PopWearPosition() const { return popWearPosition->Position(); }
    [[nodiscard]] int SlotCount() const { return static_cast<int>(targetWearPositions.size()); }
    /// 0 shows the current garment, and each further value is one tap.
    [[nodiscard]] int CurrentWearState() const { return currentWearState; }
    void SetCurrentWearState(int value);

    void Initialize(std::span<const std::unique_ptr<WearDef>> wearInfo);
    /// Hides the wardrobe, and stops a packing that is under way.
    void Reset();
    void TryUpdateCurrentWearPackingState();

private:
    void OnUpdate() override;
    void ScaleInWear();
    void PutWearOnWardrobe();
    void OnWearPacked();
    void TweenCamera();
    void EndAnimation() { isAnimationInProgress = false; }

    std::vector<Handle<Transform>> targetWearPositions;
    Handle<Transform> popWearPosition;
    Handle<PackingCameraMover> packingCameraMover;

    std::vector<Handle<WearDef>> wearInfos;
    size_t currentWearIndex = 0;
    int currentWearState = -1;
    Handle<Cloth> currentCloth;
    bool isAnimationInProgress = false;
    std::optional<Vector3> wardrobeDefaultScale;
    Handle<SceneObject> starsEffect;
};

} // namespace brisklane::game
