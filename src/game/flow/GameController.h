#pragma once

#include "core/util/SingletonBehaviour.h"
#include "engine/render/Camera.h"
#include "game/hub/GameStateType.h"

namespace brisklane::core {
class IAdvertisingManager;
}

namespace brisklane::game {

class GameLaunchScreenController;
class GuiFadeController;
class LevelBootstrap;
class RequestVideoShowController;

/// Owns the game's state, the scene's roots and the cameras. It opens the menu once the services have started, so it
/// must stand above the `SceneLoader` in the scene.
class GameController final : public core::SingletonBehaviour<GameController> {
public:
    static void Describe(TypeBuilder<GameController>& type);
    /// Raises `NullReferenceError` once the scene has gone.
    static GameController& Instance() { return *Handle(SingletonBehaviour::Instance()); }

    Event<GameController&> OnGameStateChanged;

    [[nodiscard]] GameStateType CurrentGameState() const { return currentGameState; }
    /// Does the new state's entry work, then stores it, then tells the listeners. A change that the entry work asks for
    /// therefore comes first and is overwritten: a launch is heard as `WearMoveIn` and then `LaunchGame`.
    void SetGameState(GameStateType newState);

    /// True between a stain and the loss that follows it; the iron and the cloth's triggers do nothing then.
    [[nodiscard]] bool IsGamePaused() const { return isGamePaused; }
    void SetGamePaused(bool value) { isGamePaused = value; }

    /// In screen pixels; empty until the game is initialised.
    [[nodiscard]] Rect SafeArea() const { return safeArea; }
    void SetNewSafeArea(Rect value) { safeArea = value; }

    [[nodiscard]] Transform& GameRoot() const { return *gameRoot; }
    [[nodiscard]] Transform& GuiRoot() const { return *guiRoot; }
    [[nodiscard]] Transform& GuiSafeRoot() const { return *guiSafeRoot; }
    [[nodiscard]] Transform& GuiPopupsRoot() const { return *guiPopupsRoot; }
    [[nodiscard]] Transform& ClothIroningRoot() const { return *clothIroningRoot; }
    [[nodiscard]] Transform& ClothPackingRoot() const { return *clothPackingRoot; }
    [[nodiscard]] Camera& MainCamera() const { return *mainCamera; }
    [[nodiscard]] Camera& PackingCamera() const { return *packingCamera; }
    [[nodiscard]] Camera& GuiCamera() const { return *guiCamera; }
    [[nodiscard]] Transform& PackingCameraTransform() const { return *packingCameraTransform; }
    [[nodiscard]] GuiFadeController& FadeController() const { return *fadeController; }
    [[nodiscard]] game::RequestVideoShowController& RequestVideoShowController() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void InitGame();
    static void InitializeAbTestGameData();
    void Enter(GameStateType state);
    void OnPersonalDataDeletingDetect();

    Handle<Transform> gameRoot;
    Handle<Transform> guiRoot;
    Handle<Transform> guiSafeRoot;
    Handle<Transform> guiPopupsRoot;
    Handle<Camera> mainCamera;
    Handle<Camera> packingCamera;
    Handle<Camera> guiCamera;
    Handle<Transform> packingCameraTransform;
    Handle<GuiFadeController> fadeController;
    Handle<Transform> clothIroningRoot;
    Handle<Transform> clothPackingRoot;
    Handle<SceneObject> particlesStarsRoot;
    Handle<GameLaunchScreenController> gameLaunchScreenController;

    std::shared_ptr<core::IAdvertisingManager> advertisingManager;
    Rect safeArea;
    GameStateType currentGameState = GameStateType::None;
    bool isGamePaused = false;
    bool isGameInitialized = false;
};

} // namespace brisklane::game
