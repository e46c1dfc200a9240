/*
 * Binds the scene's roots and cameras to the stage and carries out its changes of state. A change
 * passes through the entry work, the stored value and the event in turn, and the entry work may
 * itself ask for another change.
 */
#include "game/hub/GameStage.h"

#include "game/hub/GuiFadeController.h"

namespace brisklane::game {

void GameStage::Describe(TypeBuilder<GameStage>& type) {
    type.Field("gameRoot", &GameStage::gameRoot, Required())
        .Field("guiRoot", &GameStage::guiRoot, Required())
        .Field("guiSafeRoot", &GameStage::guiSafeRoot, Required())
        .Field("guiPopupsRoot", &GameStage::guiPopupsRoot, Required())
        .Field("mainCamera", &GameStage::mainCamera, Required())
        .Field("packingCamera", &GameStage::packingCamera, Required())
        .Field("guiCamera", &GameStage::guiCamera, Required())
        .Field("packingCameraTransform", &GameStage::packingCameraTransform, Required())
        .Field("fadeController", &GameStage::fadeController, Required())
        .Field("clothIroningRoot", &GameStage::clothIroningRoot, Required())
        .Field("clothPackingRoot", &GameStage::clothPackingRoot, Required());
}

void GameStage::SetGameState(GameStateType newState) {
    // Asking for the current state again runs no entry work and raises no event.
    if (newState == currentGameState)
        return;
    // The old state is still the current one in here, so the check above does not stop entry work
    // that asks for `newState` again.
    Enter(newState);
    currentGameState = newState;
    OnGameStateChanged.Raise(*this);
}

} // namespace brisklane::game
