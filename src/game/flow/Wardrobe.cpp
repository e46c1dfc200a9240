/*
 * Runs the packing at the end of a level as a small state machine over the garments. Initialize
 * takes the first step itself, and each accepted tap raises the wear state by one until the
 * garment is on its shelf, after which the next garment starts again at 0. After the last one the
 * camera moves, if there is a mover, and the Win state is set. Reset has to come before Initialize
 * for another level, because Initialize renews the garment list but not the index or the state.
 */
#include "game/flow/Wardrobe.h"

#include "core/util/SceneExtensions.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundsService.h"
#include "game/data/AudioKeys.h"
#include "game/data/Paths.h"
#include "game/hub/GameStage.h"
#include "game/hub/IScreenService.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/ClothAnimator.h"

namespace brisklane::game {
namespace {

constexpr float PopDuration = 0.3f;
constexpr float PackDuration = 0.4f;
constexpr float StarsLinger = 0.1f;

} // namespace

void PackingCameraMover::Describe(TypeBuilder<PackingCameraMover>& type) {
    type.Field("movementTime", &PackingCameraMover::movementTime)
        .Field("movementCurve", &PackingCameraMover::movementCurve)
        .Field("rotationTime", &PackingCameraMover::rotationTime)
        .Field("rotationCurve", &PackingCameraMover::rotationCurve)
        .Field("targetPositionTransform", &PackingCameraMover::targetPositionTransform, Required());
}

// The move and the turn run together, so with times of 1 and 0.5 seconds the callback comes after
// 1 second. The sequence is tied to this component, which lets Wardrobe::Reset kill it.
void PackingCameraMover::MoveCamera(Action<> onComplete) {
    const Transform& target = *targetPositionTransform;
    Tweens::MakeSequence(*this)
        .Append(Tweens::Move(GetTransform(), target.Position(), movementTime).SetEase(movementCurve))
        .Join(Tweens::LocalRotate(GetTransform(), target.LocalEulerAngles(), rotationTime).SetEase(rotationCurve))
        .OnComplete(std::move(onComplete));
}

// Shelf positions are looked up by garment index, so there must be at least one for each garment.
// The camera mover may be absent.
void Wardrobe::Describe(TypeBuilder<Wardrobe>& type) {
    type.Field("targetWearPositions", &Wardrobe::targetWearPositions, Required())
        .Field("popWearPosition", &Wardrobe::popWearPosition, Required())
        .Field("packingCameraMover", &Wardrobe::packingCameraMover);
}

void Wardrobe::Initialize(std::span<const std::unique_ptr<WearDef>> wearInfo) {
    wearInfos.clear();
    for (const auto& wear : wearInfo)
        wearInfos.emplace_back(*wear);
    // With no cloth and the state at -1, this pops in the first garment without a tap. It needs at
    // least one garment, since the lookup by index throws on an empty list.
    TryUpdateCurrentWearPackingState();
    Tweens::Scale(GetTransform(), wardrobeDefaultScale.value_or(GetTransform().LocalScale()), PopDuration);
}

void Wardrobe::Reset() {
    // Remembered on the first call only, because each call ends with the scale at zero and a later
    // reading could store that.
    if (!wardrobeDefaultScale)
        wardrobeDefaultScale = GetTransform().LocalScale();
    wearInfos.clear();
    currentWearIndex = 0;
    currentWearState = -1;
    currentCloth = nullptr;
    if (starsEffect)
        starsEffect->DestroyNow();
    if (packingCameraMover)
        Tweens::Kill(*packingCameraMover);
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale({});
}

void Wardrobe::OnUpdate() {
    // Taps made while a step is playing are dropped, not queued.
    if (Input::ScenePointer().wasPressed && !isAnimationInProgress &&
        GameStage::Instance().CurrentGameState() == GameStateType::WearPack)
        TryUpdateCurrentWearPackingState();
}

void Wardrobe::TryUpdateCurrentWearPackingState() {
    if (!currentCloth || currentCloth->ClothAnimator().CanSwitchToNextState())
        SetCurrentWearState(currentWearState + 1);
}

void Wardrobe::SetCurrentWearState(int value) {
    // Leaving before the flag is raised matters: no animation would start for an unchanged state,
    // so nothing would clear the flag again.
    if (value == currentWearState)
        return;
    isAnimationInProgress = true;
    currentWearState = value;
    if (value == 0) {
        ScaleInWear();
    } else if (currentCloth->ClothAnimator().IsLastState()) {
        PutWearOnWardrobe();
    } else {
        currentCloth->ClothAnimator().SwitchToNextState(value, {this, &Wardrobe::EndAnimation});
        PlaySound(AudioKeys::Cloth::GetSoundPathFlip());
    }
}

void Wardrobe::ScaleInWear() {
    starsEffect = Instantiate(Resources::RequireTemplate(Paths::Vfx::ParticleStartResult), popWearPosition);
    core::EngineClassesExtension::LocalReset(starsEffect->GetTransform());

    SceneObject& wear = wearInfos.at(currentWearIndex)->WearObject();
    Transform& pose = wear.GetTransform();
    wear.SetActive(true);
    pose.SetPositionAndRotation(popWearPosition->Position(), popWearPosition->Rotation());
    currentCloth = wear.RequireComponent<Cloth>();
    currentCloth->ChangeDefaultNormalMapUse(ClothMapsUsage::Normal);

    // The garment's own scale is the target of the tween, so it is read before it is set to zero.
    const Vector3 scale = pose.LocalScale();
    pose.SetLocalScale({});
    Tweens::Scale(pose, scale, PopDuration).OnComplete(this, &Wardrobe::EndAnimation);

    ServicesHub::Instance().ScreenService().ShowScreen(GuiElementType::FoldThings);
    PlaySound(AudioKeys::Cloth::CompleteIn);
}

void Wardrobe::PutWearOnWardrobe() {
    Transform& pose = currentCloth->GetTransform();
    pose.SetParent(targetWearPositions.at(currentWearIndex));
    // The negated offset brings the packed root, not the garment's origin, to the shelf point.
    Tweens::LocalMove(pose, -currentCloth->PackedRoot().LocalPosition(), PackDuration);
    // Both tweens last equally long, so the callback on this one marks the end of both.
    Tweens::LocalRotate(pose, {}, PackDuration).OnComplete(this, &Wardrobe::OnWearPacked);

    // The field is emptied first, so a Reset during the short delay does not destroy the same
    // stars again.
    if (SceneObject* stars = std::exchange(starsEffect, nullptr)) {
        if (auto* particles = stars->GetComponentInChildren<ParticleSystem>())
            particles->Stop();
        stars->Destroy(StarsLinger);
    }
    PlaySound(AudioKeys::Cloth::CompleteOut);
}

// The animation flag stays set here, so taps remain blocked until the next garment has popped in.
void Wardrobe::OnWearPacked() {
    if (currentWearIndex + 1 == wearInfos.size()) {
        TweenCamera();
        return;
    }
    currentCloth = nullptr;
    ++currentWearIndex;
    SetCurrentWearState(0);
}

void Wardrobe::TweenCamera() {
    const auto win = [] { GameStage::Instance().SetGameState(GameStateType::Win); };
    if (packingCameraMover)
        packingCameraMover->MoveCamera(win);
    else
        win();
}

} // namespace brisklane::game
