/*
 * Drives a level as a chain of game states held by GameStage. LaunchWear slides a garment in and
 * starts the ironing, OnUpdate waits for its progress to reach 1, and a hop, a flash and a slide
 * out follow, after which OnWearMovedOut launches the next garment or moves on to packing. Two
 * things break the chain with a loss: a stain on the cloth, after a pause, and an obstacle contact
 * that uses up the iron's health. Tweens and delayed calls are bound to the director, and
 * OnDestroy puts back the pause flag and the camera depth that they may leave changed.
 */
#include "game/flow/LevelDirector.h"

#include "core/scheduling/Scheduler.h"
#include "core/util/SceneExtensions.h"
#include "engine/resources/Resources.h"
#include "game/audio/SoundsService.h"
#include "game/data/AudioKeys.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/data/PlayerDataService.h"
#include "game/data/WearData.h"
#include "game/flow/LevelBootstrap.h"
#include "game/flow/Wardrobe.h"
#include "game/hub/GameStage.h"
#include "game/hub/IUaService.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/ClothObstacleCollisionHandler.h"

namespace brisklane::game {
namespace {

constexpr PropertyId FlashImpactProperty = "_FlashImpact";
constexpr float FlashPeak = 0.8f;
constexpr float HopHeight = 0.05f;
constexpr float CameraLean = 0.2f;
constexpr float CameraLeanDuration = 0.3f;
constexpr float PauseAfterHop = 0.1f;
constexpr float SecondsFromStainToLoss = 1;

void SetGameState(GameStateType state) {
    GameStage::Instance().SetGameState(state);
}

// The materials are asked for once, as the tween is made, and each step then writes the same
// impact to all of them.
Tween Flash(Cloth& cloth, float from, float to, float duration) {
    return Tweens::FromTo(cloth, from, to, duration, [materials = cloth.MeshMaterials()](float impact) {
        for (const auto& material : materials)
            material->SetFloat(FlashImpactProperty, impact);
    });
}

} // namespace

void LevelDirector::OnCreate() {
    ironHealth = ironHealthMax = ServicesHub::Instance().PlayerDataService().CurrentIronInfo().health;
    // Must be set before LaunchWear, which reads it; at its default of false the first garment
    // would come in without obstacles.
    areObstaclesOnLevelAvailable = DataHub::Instance().WearData().IsObstacleOnLevelAvailable(
        ServicesHub::Instance().PlayerDataService().ModuleIndex());
    LaunchWear(levelDef->WearIndex());
}

void LevelDirector::OnUpdate() {
    // A stain has decided the level while the game is paused, even if the same stroke finished the garment.
    const GameStage& controller = GameStage::Instance();
    if (controller.CurrentGameState() != GameStateType::Ironing || controller.IsGamePaused() ||
        levelDef->GetCurrentWearDef().Progress() < 1)
        return;
    // Leaving the Ironing state makes the check above fail from the next frame on, so a garment is
    // sent out once.
    SetGameState(GameStateType::WearMoveOut);
    PlaySound(AudioKeys::Level::Completed);
    CreateWearAnimation(levelDef->GetCurrentWearDef().WearObject(), {this, &LevelDirector::MoveWearOut});
}

void LevelDirector::OnDestroy() {
    ClearObstacles();
    // The stage may already have gone when the scene closes, and then there is nothing left to
    // restore.
    GameStage* controller = GameStage::InstanceIfExist();
    if (!controller)
        return;
    // The delayed call in OnClothSpoiled that would lift the pause may not have run yet.
    controller->SetGamePaused(false);
    // Set only while a finished garment's animation runs, so a director that ends midway does not
    // leave the camera leaning in.
    if (cameraRestZ)
        core::TransformExtension::SetLocalPositionZ(controller->MainCamera().GetTransform(), *cameraRestZ);
}

void LevelDirector::LaunchWear(int wearIndex) {
    SetGameState(GameStateType::WearMoveIn);
    PlaySound(AudioKeys::Cloth::In);

    SceneObject& wear = levelDef->WearSequence().at(wearIndex)->WearObject();
    // Shows the garment being launched and hides the rest of the sequence.
    for (const auto& each : levelDef->WearSequence())
        each->WearObject().SetActive(&each->WearObject() == &wear);
    const LevelBootstrap& bootstrap = LevelBootstrap::Instance();
    wear.GetTransform().SetPositionAndRotation(bootstrap.MoveInWearRoot().Position(),
                                               bootstrap.MoveInWearRoot().Rotation());
    for (auto* handler : wear.GetComponentsInChildren<ClothObstacleCollisionHandler>())
        handler->OnClothSpoiled.Subscribe(this, &LevelDirector::OnClothSpoiled);

    // An obstacle can cost the last health while the garment is still sliding in, and the arrival
    // must not turn that loss back into ironing.
    MoveWear(wear, bootstrap.IdleWearRoot(), [] {
        if (GameStage::Instance().CurrentGameState() != GameStateType::Lose)
            SetGameState(GameStateType::Ironing);
    });
    // CreateWearAnimation clears the previous garment's obstacles, so the list is empty again by
    // the time the next one is launched.
    if (areObstaclesOnLevelAvailable && obstacleContactsList.empty())
        PlaceObstacles(wearIndex);
}

void LevelDirector::PlaceObstacles(int wearIndex) {
    // The sequence may be shorter than the list of garments: with two entries, the garment at
    // index 2 gets no obstacles.
    const auto& sequence = levelDef->ObstaclesPathLocationSequence();
    if (wearIndex >= std::ssize(sequence))
        return;
    for (const auto& [path, placements] : sequence[wearIndex]) {
        for (const ObstacleTransformInfo& placement : placements) {
            // Stays inactive until its delegate and place are set, so it cannot report a contact
            // to nobody or show at the template's position.
            SceneObject& obstacle = InstantiateInactive(Resources::RequireTemplate(path));
            obstacleContactsList.emplace_back(obstacle);
            obstacle.RequireComponent<ObstacleItem>().SetDelegate({this, *this});
            obstacle.GetTransform().SetLocalScale(Vector3(1));
            obstacle.GetTransform().SetPositionAndRotation(placement.position, FromEuler(placement.rotation));
            obstacle.SetActive(true);
        }
    }
}

void LevelDirector::ClearObstacles() {
    // Empties the member before destroying anything, so a repeated call, such as the one from
    // OnDestroy, finds nothing to do. Handles whose object has already gone are skipped.
    for (const auto& obstacle : std::exchange(obstacleContactsList, {}))
        if (obstacle)
            obstacle->DestroyNow();
}

// The duration is fixed, so a garment moves faster the farther it has to go.
void LevelDirector::MoveWear(const SceneObject& wear, const Transform& destination, Action<> onArrived) {
    Tweens::MakeSequence(*this)
        .Append(Tweens::Move(wear.GetTransform(), destination.Position(), WearMoveDuration))
        .OnComplete(std::move(onArrived));
}

// Obstacles go first, so none is left to touch the iron during the animation. With a fall time of
// 1, the garment rises from 0 to 1 s and sinks from 1 to 2 s, while the camera leans in from 0 to
// 0.3 s and returns from 1 to 1.3 s. The pause then brings onComplete to 2.1 s.
void LevelDirector::CreateWearAnimation(SceneObject& wearGo, Action<> onComplete) {
    ClearObstacles();

    const LevelBootstrap& bootstrap = LevelBootstrap::Instance();
    const float fall = bootstrap.FallTime();
    Cloth& cloth = wearGo.RequireComponent<Cloth>();
    Transform& wear = wearGo.GetTransform();
    Transform& camera = GameStage::Instance().MainCamera().GetTransform();
    // Both rest values are read before the tweens move anything, since the way back ends on them.
    // The camera's is a member so that OnDestroy can reach it.
    const float restY = wear.LocalPosition().y;
    cameraRestZ = camera.LocalPosition().z;

    Tweens::MakeSequence(*this)
        .Insert(0, Tweens::LocalMoveY(wear, restY + HopHeight, fall).SetEase(bootstrap.WearFallCurve()))
        .Insert(0, Tweens::LocalMoveZ(camera, *cameraRestZ + CameraLean, CameraLeanDuration).SetEase(Ease::OutCubic))
        .Insert(0, Flash(cloth, 0, FlashPeak, fall).SetEase(bootstrap.FlashInCurve()))
        .InsertCallback(fall, {&cloth, [&cloth] { cloth.ChangeDefaultNormalMapUse(ClothMapsUsage::None); }})
        .Insert(fall, Tweens::LocalMoveY(wear, restY, fall).SetEase(bootstrap.WearFallCurve()))
        .Insert(fall, Flash(cloth, FlashPeak, 0, fall).SetEase(bootstrap.FlashInCurve()))
        .Insert(fall, Tweens::LocalMoveZ(camera, *cameraRestZ, CameraLeanDuration).SetEase(Ease::OutSine))
        .AppendInterval(PauseAfterHop)
        .OnComplete(this, [this, onComplete = std::move(onComplete)] {
            // The camera is back at rest, so OnDestroy no longer has to restore it.
            cameraRestZ.reset();
            onComplete();
        });
}

void LevelDirector::MoveWearOut() {
    PlaySound(AudioKeys::Cloth::Out);
    MoveWear(levelDef->GetCurrentWearDef().WearObject(), LevelBootstrap::Instance().MoveOutWearRoot(),
             {this, &LevelDirector::OnWearMovedOut});
}

void LevelDirector::OnWearMovedOut() {
    levelDef->GetCurrentWearDef().WearObject().SetActive(false);
    // With three garments, index 1 gives 2 < 3 and launches the next, while index 2 gives 3 < 3
    // and goes on to packing. Health is not refilled between garments, so contacts add up over the
    // level.
    if (levelDef->WearIndex() + 1 < levelDef->WearCount()) {
        levelDef->GoToNextWear();
        LaunchWear(levelDef->WearIndex());
    } else {
        ironHealth = ironHealthMax;
        SetGameState(GameStateType::WearPack);
    }
}

// OnWearMovedOut only sets the WearPack state and does not call this. The cameras and roots switch
// once the board has slid away; LevelBootstrap::ResetToGameplay reverses the switch and returns
// the ironing root to its origin.
void LevelDirector::StartWearPacking() {
    const Vector3 away = LevelBootstrap::Instance().IroningAreaOutRoot().Position();
    Tweens::MakeSequence(*this)
        .Append(Tweens::Move(GameStage::Instance().ClothIroningRoot(), away, CameraSwitchingDuration))
        .OnComplete(this, [this] {
            const GameStage& controller = GameStage::Instance();
            controller.PackingCamera().Owner().SetActive(true);
            controller.MainCamera().Owner().SetActive(false);
            controller.ClothIroningRoot().Owner().SetActive(false);
            controller.ClothPackingRoot().Owner().SetActive(true);
            LevelBootstrap::Instance().Wardrobe().Initialize(levelDef->WearSequence());
        });
}

// The pause keeps OnUpdate from sending the garment out during the second before the loss. It is
// lifted before the state changes, so Lose is entered unpaused.
void LevelDirector::OnClothSpoiled() {
    GameStage::Instance().SetGamePaused(true);
    const Action<> lose{this, [] {
                            GameStage::Instance().SetGamePaused(false);
                            SetGameState(GameStateType::Lose);
                        }};
    core::Scheduler::Instance().CallMethodWithDelay(this, lose, SecondsFromStainToLoss);
}

// With a health of 3, the first two contacts leave 2 and 1 and raise the event, and the third
// reaches 0 and loses. The event comes after the decrement, so its listeners read the reduced
// IronHealth.
void LevelDirector::OnContact(ObstacleItem& /*sender*/) {
    if (ServicesHub::Instance().UaService().IsGodMode())
        return;
    if (--ironHealth > 0) {
        OnContactIron().Raise();
    } else {
        // Refilled before the state changes, so whatever responds to Lose already reads full
        // health.
        ironHealth = ironHealthMax;
        SetGameState(GameStateType::Lose);
    }
}

} // namespace brisklane::game
