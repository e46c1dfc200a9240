/*
 * Turns presses, releases and game states into the iron's raising and lowering. Each frame polls
 * the state and the pointer, while state changes handle the launch and silence the sounds at the
 * end. Both directions pass through one function, which replaces the running tween, plays burst
 * steam and switches to the lasting steam on completion. A leaving garment sends a lowered iron to
 * its resting place, and a finger still held afterwards puts it down again.
 */
#include "game/ironing/IronRaiseMotion.h"

#include "engine/input/Input.h"
#include "game/audio/Sound.h"
#include "game/audio/SoundsService.h"
#include "game/audio/VibrationService.h"
#include "game/data/AudioKeys.h"
#include "game/hub/IUaService.h"
#include "game/hub/ServicesHub.h"
#include "game/obstacles/InvulnerabilityIron.h"

namespace brisklane::game {
namespace {

constexpr float DefaultMoveDuration = 0.1f;
constexpr float SettleDuration = 0.2f;
constexpr float GlideDuration = 0.4f;
constexpr float LoopFadeDuration = 0.3f;

bool IsUaPanelActive() {
    return ServicesHub::Instance().UaService().IsUaPanelActive();
}

} // namespace

void IronSteamController::Describe(TypeBuilder<IronSteamController>& type) {
    type.Field("ironingParticleSystem", &IronSteamController::ironingParticleSystem, Required())
        .Field("defaultIroningSystem", &IronSteamController::defaultIroningSystem, Required())
        .Field("burstIroningSystem", &IronSteamController::burstIroningSystem, Required());
}

void IronSteamController::SwitchSteamType(SteamType type) {
    if (type == SteamType::None)
        return;
    const auto run = [](ParticleSystem& system, bool isOn) { isOn ? system.Play() : system.Stop(); };
    run(*defaultIroningSystem, type == SteamType::Default);
    run(*ironingParticleSystem, type == SteamType::Ironing);
    run(*burstIroningSystem, type == SteamType::Burst);
}

void IronRaiseMotion::Describe(TypeBuilder<IronRaiseMotion>& type) {
    type.Field("moveRoot", &IronRaiseMotion::moveRoot, Required())
        .Field("raisedRoot", &IronRaiseMotion::raisedRoot, Required())
        .Field("downRoot", &IronRaiseMotion::downRoot, Required())
        .Field("invulnerabilityIron", &IronRaiseMotion::invulnerabilityIron)
        .Field("steamController", &IronRaiseMotion::steamController, Required());
}

void IronRaiseMotion::OnCreate() {
    // Agrees with isRaised, which starts out true.
    SnapToRaised();
    steamController->SwitchSteamType(SteamType::Default);
}

void IronRaiseMotion::OnUpdate() {
    using enum GameStateType;
    const GameStateType state = GameStage::Instance().CurrentGameState();
    if (GameStage::Instance().IsGamePaused() || state == Menu)
        return;
    // Runs before the return below, so that the garment's starting to leave is noticed too.
    SetWasLastStateWearMovement(state == WearMoveOut);
    if (state == WearMoveOut || state == WearPack || state == Win || state == Lose)
        return;
    const Pointer pointer = Input::ScenePointer();
    if (pointer.wasPressed && !IsUaPanelActive())
        PutIronDown();
    // Unlike a press, a release counts while the panel is open, so an iron lowered earlier can
    // still come up.
    if (pointer.wasReleased)
        RaiseIron();
}

void IronRaiseMotion::OnGameStateChanged(GameStateType state) {
    if (state == GameStateType::Menu) {
        SnapToRaised();
    } else if (state == GameStateType::LaunchGame) {
        // OnUpdate skips presses in the menu, so the launch itself has to lower the iron.
        PutIronDown();
    } else if (state == GameStateType::WearPack || state == GameStateType::Lose) {
        StopOnTableLoopSound(LoopFadeDuration);
        ServicesHub::Instance().SoundsService().StopByKey(AudioKeys::Iron::Idle);
    }
}

void IronRaiseMotion::SetWasLastStateWearMovement(bool value) {
    // The exchange yields the old value, so the rest runs on a change and not in each frame.
    if (std::exchange(wasLastStateWearMovement, value) == value)
        return;
    // isRaised tells of the last completed move, not of one under way.
    if (value && !isRaised)
        MoveIronToDefaultPosition();
    else if (!value && Input::ScenePointer().isHeld && !IsUaPanelActive() &&
             IsInGameState(GameStage::Instance().CurrentGameState()))
        PutIronDown();
}

void IronRaiseMotion::PutIronDown() {
    StartMove(false);
    ISoundsService& sounds = ServicesHub::Instance().SoundsService();
    sounds.PlaySound(AudioKeys::Iron::OnTableStart);
    sounds.StopByKey(AudioKeys::Iron::Idle);
    // The old loop must stop before its handle is overwritten, or StopOnTableLoopSound could no
    // longer reach it.
    StopOnTableLoopSound(0);
    onTableSound = sounds.PlaySound(AudioKeys::Iron::OnTable);
}

void IronRaiseMotion::RaiseIron() {
    StartMove(true);
    const ServicesHub& hub = ServicesHub::Instance();
    hub.VibrationService().ResetVibrationDelay(HapticKind::LightImpact);
    hub.SoundsService().PlaySound(AudioKeys::Iron::IdleStart);
    hub.SoundsService().PlaySound(AudioKeys::Iron::Idle);
    StopOnTableLoopSound(0);
}

void IronRaiseMotion::MoveIronToDefaultPosition() {
    // Read first, because RaiseIron replaces the tween that it depends on. With no earlier tween
    // the raise takes 0.1 s and the glide runs from 0.1 to 0.5 s, while the settling pause passes
    // alongside it from 0.1 to 0.3 s.
    const float raiseDuration = GetMoveDuration();
    RaiseIron();
    const Transform& rest = *restRoot;
    moveTween.Insert(raiseDuration, Tweens::Move(GetTransform(), rest.Position(), GlideDuration))
        .Insert(raiseDuration, Tweens::Rotate(GetTransform(), rest.EulerAngles(), GlideDuration));
}

float IronRaiseMotion::GetMoveDuration() const {
    // A lowering cut short after 0.04 s is undone in 0.04 s, so a short way back does not take the
    // full time.
    return moveTween ? moveTween.Elapsed() : DefaultMoveDuration;
}

void IronRaiseMotion::StopOnTableLoopSound(float stopVolumeDuration) {
    // Sounds are pooled: one that someone else has stopped may be playing something else by now.
    Sound* sound = std::exchange(onTableSound, nullptr);
    if (sound && sound->SoundKey() == AudioKeys::Iron::OnTable)
        sound->Stop(stopVolumeDuration);
}

void IronRaiseMotion::StartMove(bool raise) {
    // Must come before Kill, since it reads the running tween's time.
    const float duration = GetMoveDuration();
    moveTween.Kill();
    steamController->SwitchSteamType(SteamType::Burst);

    const Transform& pose = raise ? *raisedRoot : *downRoot;
    moveTween = Tweens::MakeSequence(*this)
                    .Append(Tweens::LocalMove(*moveRoot, pose.LocalPosition(), duration))
                    .Join(Tweens::LocalRotate(*moveRoot, pose.LocalEulerAngles(), duration))
                    .AppendInterval(SettleDuration);
    // The pause appended above delays this, so the burst steam outlasts a plain raise or lowering
    // by 0.2 s.
    moveTween.OnComplete(this, [this, raise] {
        steamController->SwitchSteamType(raise ? SteamType::Default : SteamType::Ironing);
        isRaised = raise;
    });
}

void IronRaiseMotion::SnapToRaised() {
    moveRoot->SetLocalPosition(raisedRoot->LocalPosition());
    moveRoot->SetLocalRotation(raisedRoot->LocalRotation());
}

void VfxDestroyController::Describe(TypeBuilder<VfxDestroyController>& type) {
    type.Field("vfxDestroy", &VfxDestroyController::vfxDestroy);
}

void VfxDestroyController::OnEnable() {
    // The override replaces the base's method, so the base must be called by name to do its part.
    GameStateListener::OnEnable();
    Hide();
}

void VfxDestroyController::OnDisable() {
    GameStateListener::OnDisable();
    Hide();
}

void VfxDestroyController::OnGameStateChanged(GameStateType state) {
    if (state == GameStateType::Menu || state == GameStateType::LaunchGame)
        Hide();
}

void VfxDestroyController::Hide() {
    // The field is not marked Required, so the effect may be left out.
    if (vfxDestroy)
        vfxDestroy->SetActive(false);
}

} // namespace brisklane::game
