#pragma once

#include "game/flow/GameController.h"

namespace brisklane::game {

/// A component that hears the game's changes of state while it is enabled.
class GameStateListener : public Component {
protected:
    virtual void OnGameStateChanged(GameStateType state) = 0;

    void OnEnable() override {
        GameController::Instance().OnGameStateChanged.Subscribe(this, &GameStateListener::Forward);
    }
    void OnDisable() override {
        if (GameController* controller = GameController::InstanceIfExist())
            controller->OnGameStateChanged.Unsubscribe(this, &GameStateListener::Forward);
    }

private:
    void Forward(GameController& controller) { OnGameStateChanged(controller.CurrentGameState()); }
};

} // namespace brisklane::game
