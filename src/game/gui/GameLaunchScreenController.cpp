/*
 * Lets a press behind the menu start the level. The trigger is wired but disabled on creation, and
 * Initialize enables it and starts following the game state. From then on a state change decides
 * whether the object is active.
 */
#include "game/gui/GameLaunchScreenController.h"

#include "game/hub/GameStage.h"
#include "game/hub/IUaService.h"
#include "game/hub/ServicesHub.h"

namespace brisklane::game {

void GameLaunchScreenController::Initialize() {
    eventTrigger->SetEnabled(true);
    GameStage::Instance().OnGameStateChanged.Subscribe(this,
                                                       &GameLaunchScreenController::GameController_OnGameStateChanged);
}

void GameLaunchScreenController::OnPointerDown() {
    // While the UA panel is active a press is dropped, and the state stays as it is.
    if (!ServicesHub::Instance().UaService().IsUaPanelActive())
        GameStage::Instance().SetGameState(GameStateType::LaunchGame);
}

void GameLaunchScreenController::OnCreate() {
    eventTrigger = Owner().RequireComponent<EventTrigger>();
    eventTrigger->SetEnabled(false);
    eventTrigger->PointerDown.Subscribe(this, [this](const PointerEvent&) { OnPointerDown(); });
}

void GameLaunchScreenController::GameController_OnGameStateChanged(GameStage& controller) {
    Owner().SetActive(controller.CurrentGameState() == GameStateType::Menu);
}

} // namespace brisklane::game
