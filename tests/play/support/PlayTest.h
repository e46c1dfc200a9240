#pragma once

#include "engine/scene/Scene.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelBootstrap.h"
#include "game/flow/LevelService.h"
#include "game/hub/ServicesHub.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/pilot/Pilot.h"
#include "tools/services/ServicesServer.h"

#include <gmock/gmock.h>

namespace brisklane::tests {

/// The whole application, without a display and on the virtual clock, with the pilot at the controls and the online
/// services on a port of the test's own. An error that reaches the log unhandled fails the test.
class PlayTest : public testing::Test {
protected:
    /// These four set up the next start. They take JSON.
    void StorePreferences(std::string_view preferences) const;
    void WriteContent(const std::string& file, std::string_view text) const;
    /// Replaces the shipped levels with a list of modules.
    void UseLevels(std::string_view modules) const;
    void SetRemoteConfig(std::string_view values);

    /// Ends the run, if there is one, and loads the scene in a new one on the same folders.
    void Launch();
    void Stop();
    void StartToMenu();
    /// Ends with the first garment in place and the finger up.
    void StartToIroning();

    void Step(int frames = 1) { pilot->Step(frames); }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    /// Without touching anything. Returns the seconds that it took, and raises an error if it does not happen.
    float AwaitState(game::GameStateType state);
    void PlayUntilState(game::GameStateType state);
    /// Puts the finger on the screen over that point of the board, or moves it there, and steps one frame.
    void Touch(Vector2 boardPoint);
    void Lift();

    static game::GameStateType State() { return game::GameController::Instance().CurrentGameState(); }
    static game::ServicesHub& Hub() { return game::ServicesHub::Instance(); }
    static game::WearDef& Wear() { return Hub().LevelService().ActiveLevel()->GetCurrentWearDef(); }
    static SceneObject& Iron() { return game::LevelBootstrap::Instance().Iron(); }
    /// Of the sounds with that key that are playing.
    static std::vector<SceneObject*> SoundsOf(std::string_view key);

    LogCapture log;
    TempFolder folder;
    tools::ServicesServer server;
    desktop::Options options{.dataFolder = folder.Path() / "data",
                             .servicesUrl = server.Url(),
                             .headless = true,
                             .seed = 1,
                             .extraContentRoots = {folder.Path() / "content"}};
    tools::PilotOptions pilotOptions;
    std::optional<desktop::DesktopApplication> application;
    std::optional<tools::Pilot> pilot;
};

} // namespace brisklane::tests
