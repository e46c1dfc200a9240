#include "game/gui/Effects.h"

#include "game/gui/GuiSupport.h"

namespace brisklane::game {

void GameResultVfxController::Describe(TypeBuilder<GameResultVfxController>& type) {
    type.Field("confettiVfxRoot", &GameResultVfxController::confettiVfxRoot, Required());
}

void GameResultVfxController::OnGameStateChanged(GameStateType state) {
    if (state == GameStateType::Win)
        ThrowConfetti(*confettiVfxRoot);
}

void ReplayController::Describe(TypeBuilder<ReplayController>& type) {
    type.Field("particleSystems", &ReplayController::particleSystems);
}

void ReplayController::Replay() {
    for (const Handle<ParticleSystem>& system : particleSystems) {
        system->SetPlaybackTime(0);
        system->Play();
    }
}

} // namespace brisklane::game
