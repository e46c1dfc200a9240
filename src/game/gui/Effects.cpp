/*
 * Throws confetti at one configured transform when the game state becomes Win, and ignores the
 * other states.
 */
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

} // namespace brisklane::game
