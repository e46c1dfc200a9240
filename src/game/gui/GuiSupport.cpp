/*
 * Helpers that several screens call for adverts, confetti and the way back to the menu. The
 * interstitial helper takes the rest of the caller's work as a callback, so a screen can pass
 * ReturnToMenu and need not know whether an advert was shown.
 */
#include "game/gui/GuiSupport.h"

#include "core/services/Services.h"
#include "core/util/SceneExtensions.h"
#include "engine/resources/Resources.h"
#include "game/data/Paths.h"
#include "game/hub/GameStage.h"
#include "game/hub/ILevelService.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/LevelDef.h"

namespace brisklane::game {
namespace {

constexpr float ConfettiSeconds = 4;

} // namespace

core::IAdvertisingManager& RequireAdManager() {
    if (const auto adManager = core::Services::AdvertisingManager())
        return *adManager;
    // Throwing here lets callers use the reference without a null check.
    throw NullReferenceError("The ad manager has not started.");
}

void ThrowConfetti(Transform& parent) {
    SceneObject& confetti = Instantiate(Resources::RequireTemplate(Paths::Vfx::Confetti), &parent);
    core::EngineClassesExtension::LocalReset(confetti.GetTransform());
    confetti.Destroy(ConfettiSeconds);
}

void ShowResultInterstitial(Action<> then) {
    // Without a manager this throws, and `then` is not called.
    core::IAdvertisingManager& adManager = RequireAdManager();
    if (adManager.IsAdModuleByPlacementAvailable(core::AdModule::Interstitial, core::AdPlacementType::AfterResult))
        adManager.TryShowAdByModule(core::AdModule::Interstitial, core::AdPlacementType::AfterResult,
                                    [then](core::AdActionResultType) { then(); });
    else
        then();
}

void ReturnToMenu() {
    // The level goes first, so that whoever hears of the Menu state no longer finds the ended
    // level active.
    ServicesHub::Instance().LevelService().DisposeActiveLevel();
    GameStage::Instance().SetGameState(GameStateType::Menu);
}

} // namespace brisklane::game
