/*
 * Decides when the player is asked to rate the game and remembers the outcome in the preferences.
 * TryShowRateUs lets IsCanShow set the current level against the configured rules, then stores the
 * level of the prompt for the next decision. RateApp, the iOS variant and SendFeedback all end in
 * MarkRated, and once that flag is stored TryShowRateUs refuses.
 */
#include "game/gui/RateUsService.h"

#include "engine/app/Application.h"
#include "game/data/DataHub.h"
#include "game/data/PlayerDataService.h"
#include "game/data/PrefsService.h"
#include "game/data/RateUsData.h"
#include "game/hub/IScreenService.h"

namespace brisklane::game {

RateUsService::RateUsService(std::shared_ptr<IPrefsService> prefsService,
                             std::shared_ptr<IPlayerDataService> playerDataService,
                             std::shared_ptr<IScreenService> screenService)
    : prefsService(std::move(prefsService)), playerDataService(std::move(playerDataService)),
      screenService(std::move(screenService)) {}

bool RateUsService::WasRated() const {
    return prefsService->GetBool(WasRatedKey, false);
}

bool RateUsService::TryShowRateUs() {
    if (WasRated() || !IsCanShow())
        return false;
    screenService->HideCurrent();
    screenService->ShowPopup(GuiElementType::RateUsPopup);
    prefsService->SetInt(LastShowRateUsOnLevelKey, CurrentLevel());
    return true;
}

bool RateUsService::TryShowNativeRatePopupiOS() {
    Application::OpenUrl(UrliOS);
    MarkRated();
    return false;
}

void RateUsService::RateApp() {
    Application::OpenUrl(UrlAndroid);
    MarkRated();
}

void RateUsService::SendFeedback(const std::string& /*feedbackText*/) {
    MarkRated();
}

int RateUsService::CurrentLevel() const {
    return playerDataService->ModuleIndex();
}

bool RateUsService::IsCanShow() const {
    const RateUsData& rules = DataHub::Instance().RateUs();
    // Held in 64 bits, so the sum below cannot overflow an int. With a stored level of 10 and a
    // gap of 5 the sum is 15, and as the comparison is strict, the next prompt comes from level 16
    // on.
    const std::int64_t last = prefsService->GetInt(LastShowRateUsOnLevelKey, 0);
    return rules.IsEnabledRateUs() && ((last == 0 && CurrentLevel() >= rules.ShowFirstOnLevel()) ||
                                       last + rules.ShowAfterCountLevel() < CurrentLevel());
}

void RateUsService::MarkRated() {
    prefsService->SetBool(WasRatedKey, true);
}

} // namespace brisklane::game
