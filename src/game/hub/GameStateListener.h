#pragma once

#include "game/hub/GameStage.h"

namespace brisklane::game {

/// A component that hears the game's changes of state while it is enabled.
class GameStateListener : public Component {
protected:
    virtual void OnGameStateChanged(GameStateType state) = 0;

    void OnEnable() override { GameStage::Instance().OnGameStateChanged.Subscribe(this, &GameStateListener::Forward); }
    void OnDisable() override {
        if (GameStage* controller = GameStage::InstanceIfExist())
            controller->OnGameStateChanged.Unsubscribe(this, &GameStateListener::Forward);
    }

private:
    void Forward(GameStage& controller) { OnGameStateChanged(controller.CurrentGameState()); }
};

} // namespace brisklane::game
