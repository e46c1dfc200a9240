/*
 * Declares the rating service together with the preference keys and store addresses it works with.
 * It shares ownership of the three services handed to its constructor and keeps no state of its
 * own: what it remembers lives in the preferences.
 */
#pragma once

#include "game/gui/IRateUsService.h"

#include <memory>

namespace brisklane::game {

class IPlayerDataService;
class IPrefsService;
class IScreenService;

class RateUsService final : public IRateUsService {
public:
    // Changing this text orphans the stored flag, and players who have rated would be asked again.
    static constexpr char WasRatedKey[] = "was_rated";
    // Holds the level of the last prompt. IsCanShow reads a missing value as 0.
    static constexpr char LastShowRateUsOnLevelKey[] = "last_show_rate_us_on_level";
    static constexpr char UrlAndroid[] = "https://play.google.com/store/apps/details?id=com.velspar.brisklane";
    /// The number is a placeholder until the store has assigned one.
    static constexpr char UrliOS[] = "itms-apps://apps.apple.com/app/id0000000000";

    RateUsService(std::shared_ptr<IPrefsService> prefsService, std::shared_ptr<IPlayerDataService> playerDataService,
                  std::shared_ptr<IScreenService> screenService);

    [[nodiscard]] bool WasRated() const override;
    bool TryShowRateUs() override;
    bool TryShowNativeRatePopupiOS() override;
    void RateApp() override;
    /// Counts as a rating; the text goes nowhere.
    void SendFeedback(const std::string& feedbackText) override;

private:
    [[nodiscard]] int CurrentLevel() const;
    [[nodiscard]] bool IsCanShow() const;
    void MarkRated();

    std::shared_ptr<IPrefsService> prefsService;
    std::shared_ptr<IPlayerDataService> playerDataService;
    std::shared_ptr<IScreenService> screenService;
};

} // namespace brisklane::game
