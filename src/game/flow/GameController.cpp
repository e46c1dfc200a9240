/*
 * Drives the game from start-up through its states. OnStart only subscribes; the real set-up runs
 * in InitGame once the services are ready, and ends in the Menu state. Enter holds what each state
 * shows or starts, while OnUpdate feeds the advertising inactivity timer. When the deletion of
 * personal data is detected, the game is silenced, frozen and covered by a popup.
 */
#include "game/flow/GameController.h"

#include "core/services/Services.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"
#include "game/audio/SoundsService.h"
#include "game/audio/VibrationService.h"
#include "game/data/DataHub.h"
#include "game/data/InGameAbTestData.h"
#include "game/flow/LevelBootstrap.h"
#include "game/flow/LevelService.h"
#include "game/flow/SceneLoader.h"
#include "game/gui/GameLaunchScreenController.h"
#include "game/gui/GameScreen.h"
#include "game/hub/IScreenService.h"
#include "game/hub/ServicesHub.h"
#include "platform/privacy/QvPrivacyManager.h"

namespace brisklane::game {
namespace {

/// The iron's feel is tuned per frame at this rate.
constexpr int TargetFrameRate = 60;

} // namespace

void GameController::Describe(TypeBuilder<GameController>& type) {
    type.Base<GameStage>()
        .Field("particlesStarsRoot", &GameController::particlesStarsRoot, Required())
        .Field("gameLaunchScreenController", &GameController::gameLaunchScreenController, Required());
}

void GameController::OnStart() {
    SceneLoader::OnServicesInitialized().Subscribe(this, &GameController::InitGame);
    platform::QvPrivacyManager::OnPersonalDataDeletingDetect().Subscribe(this,
                                                                         &GameController::OnPersonalDataDeletingDetect);
}

void GameController::OnUpdate() {
    // While a full-screen ad is showing, the timer is neither reset nor advanced, so time spent on
    // the ad does not count as idle.
    if (!isGameInitialized || !advertisingManager || advertisingManager->IsFullScreenAdShowing())
        return;
    // Any touch of the screen counts, the GUI's too: a player busy in a popup is not idle.
    if (Input::IsPointerHeld())
        advertisingManager->ResetInactivityTimer();
    else
        advertisingManager->UpdateInactivityTimer(Time::DeltaTime());
}

void GameController::InitGame() {
    advertisingManager = core::Services::AdvertisingManager();
    // Runs before the launch screen, the level set-up and the first state, so that whatever they
    // read from the data hub already has the test values.
    InitializeAbTestGameData();
    gameLaunchScreenController->Initialize();
    Application::SetTargetFrameRate(TargetFrameRate);
    // Several touches at once are accepted in debug builds only.
    Input::SetMultiTouchEnabled(IsDebugBuild);
    Owner().RequireComponent<LevelBootstrap>().Initialize();
    SetNewSafeArea(Screen::SafeArea());
    particlesStarsRoot->SetActive(true);
    // Entering Menu resets the game elements through LevelBootstrap, which is why that component
    // is initialized further up.
    SetGameState(GameStateType::Menu);
    // Set last, so OnUpdate leaves the inactivity timer alone until the set-up has run to its end.
    isGameInitialized = true;
}

void GameController::InitializeAbTestGameData() {
    const auto service = core::Services::AbTestService();
    // With no service or no test record, the data hub keeps the values it has.
    if (const auto record = service ? service->GetTestData<InGameAbTestData>() : nullptr)
        record->CopyInto(DataHub::Instance());
}

void GameController::Enter(GameStateType state) {
    IScreenService& screens = ServicesHub::Instance().ScreenService();
    switch (state) {
    case GameStateType::Menu:
        screens.ShowScreen(GuiElementType::Menu);
        // Clears what the previous level left behind whenever the player returns to the menu.
        Owner().RequireComponent<LevelBootstrap>().ResetGameElements();
        break;
    case GameStateType::LaunchGame: {
        // The level is created before its screen is shown, and the same definition then tells the
        // screen which garments to load.
        const LevelDef& level = ServicesHub::Instance().LevelService().CreateAndLaunchLevel();
        // ShowScreen returns the screen it shows, and the GameScreen component is taken from that
        // screen's object. A Game screen without this component cannot start a level.
        screens.ShowScreen(GuiElementType::Game).Owner().RequireComponent<GameScreen>().LoadLevelWears(level);
        break;
    }
    case GameStateType::WearPack: screens.HideCurrent(); break;
    case GameStateType::Lose: screens.ShowScreen(GuiElementType::GameOver); break;
    // The other states, None among them, leave the current screen as it is.
    default: break;
    }
}

void GameController::OnPersonalDataDeletingDetect() {
    // Unsubscribes first, so a repeated event does not run the shutdown again.
    platform::QvPrivacyManager::OnPersonalDataDeletingDetect().Unsubscribe(
        this, &GameController::OnPersonalDataDeletingDetect);
    const ServicesHub& hub = ServicesHub::Instance();
    hub.SoundsService().SetMuteSounds(true);
    hub.VibrationService().SetVibrationDisabled(true);
    // None has no case in Enter, so the change of state by itself opens no screen.
    SetGameState(GameStateType::None);
    // Stops everything that runs on scaled time. This class does not set the scale back, so the
    // game stays frozen behind the popup.
    Time::SetScale(0);
    hub.ScreenService().ShowPopup(GuiElementType::DataDeletedPopup);
}

} // namespace brisklane::game
