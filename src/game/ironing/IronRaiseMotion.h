#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/hub/GameStateListener.h"

namespace brisklane::game {

class InvulnerabilityIron;
class Sound;

enum class SteamType { None, Default, Ironing, Burst };

class IronSteamController final : public Component {
public:
    static void Describe(TypeBuilder<IronSteamController>& type);

    /// Plays that steam and stops the other two. `None` changes nothing.
    void SwitchSteamType(SteamType type);

private:
    Handle<ParticleSystem> ironingParticleSystem;
    Handle<ParticleSystem> defaultIroningSystem;
    Handle<ParticleSystem> burstIroningSystem;
};

/// Puts the iron down while the finger is, with steam and sound, and takes it out of a finished garment's way.
class IronRaiseMotion final : public GameStateListener {
public:
    static void Describe(TypeBuilder<IronRaiseMotion>& type);

    void PutIronDown();
    void RaiseIron();
    /// Raises the iron, and then glides it to its place of rest, which must be set.
    void MoveIronToDefaultPosition();
    /// The scene sets it when it makes the iron.
    void SetRestRoot(Transform& value) { restRoot = value; }
    /// How long the next raising or lowering takes: as long as the one that it interrupts has run.
    [[nodiscard]] float GetMoveDuration() const;
    void StopOnTableLoopSound(float stopVolumeDuration);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGameStateChanged(GameStateType state) override;

    void SetWasLastStateWearMovement(bool value);
    void StartMove(bool raise);
    void SnapToRaised();

    /// The part that lifts, and its two local poses.
    Handle<Transform> moveRoot;
    Handle<Transform> raisedRoot;
    Handle<Transform> downRoot;
    Handle<InvulnerabilityIron> invulnerabilityIron;
    Handle<IronSteamController> steamController;

    Handle<Transform> restRoot;
    Handle<Sound> onTableSound;
    Sequence moveTween;
    bool isRaised = true;
    bool wasLastStateWearMovement = false;
};

/// Hides the iron's destruction effect for the menu and for a new level.
class VfxDestroyController final : public GameStateListener {
public:
    static void Describe(TypeBuilder<VfxDestroyController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStateChanged(GameStateType state) override;
    void Hide();

    Handle<SceneObject> vfxDestroy;
};

} // namespace brisklane::game
