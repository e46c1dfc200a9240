#pragma once

#include "engine/render/ParticleSystem.h"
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

class ReplayController final : public Component {
public:
    static void Describe(TypeBuilder<ReplayController>& type);

    /// Plays each of its particle systems from the beginning.
    void Replay();

private:
    std::vector<Handle<ParticleSystem>> particleSystems;
};

} // namespace brisklane::game
