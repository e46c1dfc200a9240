#pragma once

#include "engine/scene/Transform.h"
#include "game/hub/GameStateListener.h"

namespace brisklane::game {

/// Throws confetti when a level is won.
class GameResultVfxController final : public GameStateListener {
public:
    static void Describe(TypeBuilder<GameResultVfxController>& type);

private:
    void OnGameStateChanged(GameStateType state) override;

    Handle<Transform> confettiVfxRoot;
};

} // namespace brisklane::game
