/*
 * Ties two sounds to the course of the game: a shine that plays in one state, and a movement loop
 * that runs from creation and is only turned up and down. The loop's volume is decided each frame
 * from how far the iron's nose has gone since the frame before. Changes of state come in beside
 * that and can silence the loop at once.
 */
#include "game/ironing/SceneSounds.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/audio/SoundsService.h"
#include "game/ironing/IroningCloth.h"

namespace brisklane::game {
namespace {

constexpr float AudibleDistancePerFrame = 0.04f;
constexpr float MaxIronTime = 0.3f;
constexpr float FadeDuration = 0.25f;
constexpr float ReleaseFadeDuration = 0.1f;

/// A pooled sound that has ended may be playing something else by now.
void StopIfStill(Sound* sound, std::string_view key) {
    if (sound && sound->SoundKey() == key)
        sound->Stop(0);
}

} // namespace

void SoundShining::OnGameStateChanged(GameStateType state) {
    // Any change of state ends the old shine, so entering the packing state twice starts it
    // afresh.
    StopIfStill(std::exchange(shine, nullptr), AudioKeys::Level::Shining);
    if (state == GameStateType::WearPack)
        shine = PlaySound(AudioKeys::Level::Shining);
}

void IronMoveSound::OnCreate() {
    ironingCloth = Owner().RequireComponent<IroningCloth>();
    ironMoveSound = PlaySound(AudioKeys::Iron::Move);
    ironMoveSound->SetVolume(0, 0);
}

void IronMoveSound::OnUpdate() {
    if (!IsInGameState(GameStage::Instance().CurrentGameState()))
        return;
    if (Input::ScenePointer().wasReleased)
        ironMoveSound->SetVolume(0, ReleaseFadeDuration);

    const Vector3 nose = ironingCloth->IronNoseRoot().Position();
    // The exchange also stores this frame's position, so it must run once in every frame that gets
    // here. The limit is a distance per frame and is not scaled by the frame's time.
    const bool isMoving = glm::distance(nose, std::exchange(lastPosition, nose)) > AudibleDistancePerFrame;
    // Reads the time left before this frame changes it. Short pauses in a stroke therefore don't
    // mute the loop: after a long movement it takes 0.3 seconds of rest.
    const bool isMute = !isMoving && ironTime == 0;
    ironTime = Clamp(ironTime + (isMoving ? Time::DeltaTime() : -Time::DeltaTime()), 0.0f, MaxIronTime);
    // Acts only when the state flips, as setting the volume in each frame would keep starting the
    // fade anew.
    if (std::exchange(lastStateMute, isMute) != isMute)
        ironMoveSound->SetVolume(isMute ? 0 : 1, FadeDuration);
}

void IronMoveSound::OnDestroy() {
    // When the whole scene goes, the sound goes with it.
    if (GameStage::HasFoundInstance())
        StopIfStill(ironMoveSound, AudioKeys::Iron::Move);
}

void IronMoveSound::OnGameStateChanged(GameStateType state) {
    // A fade that was left running would turn the sound up again.
    if (state == GameStateType::WearMoveOut || !IsInGameState(state))
        ironMoveSound->SetVolume(0, 0).Kill();
}

} // namespace brisklane::game
