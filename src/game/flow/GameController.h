#pragma once

#include "game/hub/GameStage.h"

namespace brisklane::core {
class IAdvertisingManager;
}

namespace brisklane::game {

class GameLaunchScreenController;

/// Does each state's entry work, and opens the menu once the services have started, so it must stand above the
/// `SceneLoader` in the scene.
class GameController final : public GameStage {
public:
    static void Describe(TypeBuilder<GameController>& type);
    /// Raises `NullReferenceError` once the scene has gone.
    static GameController& Instance() { return dynamic_cast<GameController&>(GameStage::Instance()); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Enter(GameStateType state) override;

    void InitGame();
    static void InitializeAbTestGameData();
    void OnPersonalDataDeletingDetect();

    Handle<SceneObject> particlesStarsRoot;
    Handle<GameLaunchScreenController> gameLaunchScreenController;

    std::shared_ptr<core::IAdvertisingManager> advertisingManager;
    bool isGameInitialized = false;
};

} // namespace brisklane::game
