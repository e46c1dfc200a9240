#pragma once

#include "core/util/SingletonBehaviour.h"
#include "engine/render/Camera.h"
#include "game/hub/GameStateType.h"

namespace brisklane::game {

class GuiFadeController;

/// The game's state, the scene's roots and the cameras: what every room of the game reads and the game controller
/// owns. What a state does on entry is the controller's.
class GameStage : public core::SingletonBehaviour<GameStage> {
public:
    static void Describe(TypeBuilder<GameStage>& type);
    /// Raises `NullReferenceError` once the scene has gone.
    static GameStage& Instance() { return *Handle(SingletonBehaviour::Instance()); }

    Event<GameStage&> OnGameStateChanged;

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

protected:
    /// The entry work of a state, before it is stored.
    virtual void Enter(GameStateType /*state*/) {}

private:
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

    Rect safeArea;
    GameStateType currentGameState = GameStateType::None;
    bool isGamePaused = false;
};

} // namespace brisklane::game
