#pragma once

#include "core/services/AdvertisingContracts.h"
#include "engine/render/Display.h"
#include "game/data/PlayerDataService.h"
#include "game/flow/GameController.h"
#include "game/gui/BaseScreen.h"
#include "game/hub/ServicesHub.h"
#include "tests/platform/support/PhoneTest.h"
#include "tests/support/UiTest.h"

#include <set>

namespace brisklane::tests {

/// Shows an ad at each available placement, until the test finishes it.
class ScriptedAds final : public core::IAdvertisingManager {
public:
    using AdModule = core::AdModule;
    using Callback = Action<core::AdActionResultType>;

    std::set<std::string> available;
    std::vector<std::string> shown;
    std::set<std::string> locks;
    bool hasBanner = false;

    void Finish(core::AdActionResultType result) { std::exchange(pending, nullptr)(result); }

    void TryShowAdByModule(AdModule module, const std::string& placement, Callback callback) override;
    void TryHideAdByModule(AdModule /*module*/, Callback /*callback*/) override { hasBanner = false; }
    bool IsAdModuleByPlacementAvailable(AdModule /*module*/, const std::string& placement) override {
        return available.contains(placement);
    }
    bool IsFullScreenAdShowing() const override { return static_cast<bool>(pending); }
    bool IsBannerShowing() const override { return hasBanner; }
    void LockAd(AdModule /*module*/, const std::string& reason) override { locks.insert(reason); }
    void UnlockAd(AdModule /*module*/, const std::string& reason) override { locks.erase(reason); }

    void Initialize(const std::vector<std::shared_ptr<core::IAdvertisingService>>&,
                    std::shared_ptr<core::IAdvertisingNecessaryInfo>,
                    const std::vector<std::shared_ptr<core::IAdvertisingAbTestData>>&,
                    const std::vector<core::AdvertisingPlacement>&) override {}
    core::RewardedVideoPlacementSettings GetPlacementSettings(const std::string& /*placement*/) override { return {}; }
    void UpdateInactivityTimer(float /*deltaTime*/) override {}
    void ResetInactivityTimer() override {}

private:
    std::shared_ptr<core::IAdvertisingService> FindService(const Type& /*type*/) const override { return nullptr; }

    Callback pending;
};

/// The game's own scene at its menu, with scripted ads. Levels are won and lost by decree.
class ScreensFixture : public WithUi<PhoneTest> {
protected:
    using Element = game::GuiElementType;
    using State = game::GameStateType;

    ScreensFixture();

    /// Returns with the splash still up.
    void LoadGame();
    void StartGame();
    /// Each goes on until the screen's entrance is over.
    void StartLevel();
    void EndLevel(State result);

    /// Sets the stored bar so that the next win takes it to `progress`.
    static void AimBarAt(float progress);
    /// What one win adds to the bar.
    static float BarStep();

    static game::GameController& Controller() { return game::GameController::Instance(); }
    static game::ServicesHub& Hub() { return game::ServicesHub::Instance(); }
    static game::IPlayerDataService& Player() { return Hub().PlayerDataService(); }
    static game::IScreenService& Screens() { return Hub().ScreenService(); }

    /// The screens and popups that can be seen, back to front.
    static std::vector<Element> Shown();
    static std::string TextOf(std::string_view path);
    static int PlayingCount(std::string_view soundKey);

    const std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
};

} // namespace brisklane::tests
