#pragma once

#include "engine/ui/EventSystem.h"

namespace brisklane::game {

class GameStage;

/// The area behind the menu in which a press starts the level. It needs an `EventTrigger` beside it.
class GameLaunchScreenController final : public Component {
public:
    /// Presses are ignored until then; afterwards the area is there only in the menu.
    void Initialize();
    void OnPointerDown();

private:
    void OnCreate() override;
    void GameController_OnGameStateChanged(GameStage& controller);

    Handle<EventTrigger> eventTrigger;
};

} // namespace brisklane::game
