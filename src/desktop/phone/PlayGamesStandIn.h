#pragma once

#include "base/OrderedMap.h"
#include "desktop/phone/JavaStandIn.h"

namespace brisklane::desktop {

/// Play Games in memory: one player, who is alone on every leaderboard and has the achievements that were unlocked.
class PlayGamesStandIn final : JavaStandIn {
public:
    explicit PlayGamesStandIn(JavaThread& thread);

    [[nodiscard]] std::string SavedGame() const;
    void SetSavedGame(std::string text);

    std::atomic<bool> allowsSignIn = true;
    std::atomic<bool> allowsSaving = true;

private:
    struct Score {
        std::int64_t value = 0;
        std::int64_t timestamp = 0;
    };

    void DefinePlatform();
    void DefineLocalUser();
    void DefineSavedGames();
    [[nodiscard]] std::string ScoresJson(const std::string& leaderboard, bool onlyPlayer) const;
    [[nodiscard]] std::string AchievementsJson() const;

    bool isSignedIn = false;
    OrderedMap<std::string, Score> bestScores;
    OrderedMap<std::string, std::int64_t> unlockTimes;
    std::string savedGame;
    Proxy onSaved;
    Proxy onLoaded;
};

} // namespace brisklane::desktop
