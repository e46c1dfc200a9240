/*
 * Takes GUI tests through the game's own scene, from loading to the end of a level. The
 * constructor writes the service configuration that loading needs, StartGame loads the scene if
 * necessary and waits out the splash, and the level methods go on from there. The ads object held
 * by the fixture is also the game's advertising manager, so a test can script and read it
 * directly.
 */
#include "tests/game/gui/ScreensFixture.h"

#include "core/services/Services.h"
#include "desktop/ModuleTypes.h"
#include "engine/ui/Text.h"
#include "game/audio/Sound.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/flow/LoaderScreen.h"

namespace brisklane::tests {

// A refused placement is answered at once and not recorded. A full-screen ad keeps its callback,
// which is also what marks it as showing until Finish.
void ScriptedAds::TryShowAdByModule(AdModule module, const std::string& placement, Callback callback) {
    if (!available.contains(placement))
        return callback(core::AdActionResultType::NotAvailable);
    shown.push_back(placement);
    if (module == AdModule::Banner)
        hasBanner = true;
    else
        pending = std::move(callback);
}

ScreensFixture::ScreensFixture() {
    WriteContent("InitializationQueueConfiguration.json", R"({"serviceBindings": [
      {"serviceClass": "platform.SystemPopupService"},
      {"serviceClass": "core.Scheduler", "servicePrefab": "Prefabs/Services/Scheduler"},
      {"serviceClass": "platform.QvPrivacyManager", "servicePrefab": "Prefabs/Services/QvPrivacyManager"},
      {"serviceClass": "platform.AnalyticsManager"},
      {"serviceClass": "platform.AbTestService"}]})");
}

void ScreensFixture::LoadGame() {
    runtime->Attach<Display>(DisplayOptions{.offscreen = true}).SetDrawingEnabled(false);
    desktop::RegisterModuleTypes();
    phone->location.isInEea = false;
    core::Services::CreateServiceSingleton<core::IAdvertisingManager, ScriptedAds>(ads);
    runtime->LoadScene("Scenes/Game");
}

void ScreensFixture::StartGame() {
    // A test that called LoadGame itself already has a display, so the scene is not loaded twice.
    if (!Display::Current())
        LoadGame();
    const auto& splash = Find<game::LoaderScreen>("Splash");
    if (!StepUntil([&] { return !splash.IsShowing(); }))
        throw InvalidOperationError("The game has not started.");
}

void ScreensFixture::StartLevel() {
    Tap("LaunchArea");
    StepSeconds(1.1);
}

void ScreensFixture::EndLevel(State result) {
    Controller().SetGameState(result);
    StepSeconds(0.5);
}

// Progress is counted in wins: with a step of 0.25 and a target of 0.75, two wins are stored and
// the next one makes three. Clearing comes first because the increase adds to what is there.
void ScreensFixture::AimBarAt(float progress) {
    const float step = BarStep();
    Player().ClearIronProgress();
    Player().IncreaseNextIronProgress(progress / step - 1);
}

float ScreensFixture::BarStep() {
    return game::DataHub::Instance().IronsData().GetIronInfo(Player().NextIronType()).increaseReceiveProgress;
}

std::vector<game::GuiElementType> ScreensFixture::Shown() {
    std::vector<Element> types;
    for (const auto* screen : Scene::Current().FindComponents<game::BaseScreen>())
        types.push_back(screen->GuiElementType());
    return types;
}

std::string ScreensFixture::TextOf(std::string_view path) {
    return Find<Text>(path).GetText();
}

int ScreensFixture::PlayingCount(std::string_view soundKey) {
    return static_cast<int>(
        std::ranges::count(Scene::Current().FindComponents<game::Sound>(), soundKey, &game::Sound::SoundKey));
}

} // namespace brisklane::tests
