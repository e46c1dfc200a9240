#pragma once

#include "game/audio/Sound.h"
#include "game/hub/GameStateListener.h"

namespace brisklane::game {

class IroningCloth;

/// Plays the shine for as long as the packing lasts.
class SoundShining final : public GameStateListener {
    void OnGameStateChanged(GameStateType state) override;

    Handle<Sound> shine;
};

/// The swish of the sole: a loop that is turned up while the iron's nose moves fast.
class IronMoveSound final : public GameStateListener {
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnGameStateChanged(GameStateType state) override;

    Handle<IroningCloth> ironingCloth;
    Handle<Sound> ironMoveSound;
    Vector3 lastPosition;
    /// How long the sound outlasts the movement.
    float ironTime = 0;
    /// Starts false, so the sound is first heard after the iron has rested once.
    bool lastStateMute = false;
};

} // namespace brisklane::game
