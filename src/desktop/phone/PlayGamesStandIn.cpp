/*
 * Plays the games service in memory for one player: sign-in, best scores, unlocked achievements
 * and one saved game. The methods of three Java classes share this state, and `isSignedIn` decides
 * what the score, achievement and permission calls do and answer. Callbacks are posted to the Java
 * thread, while plain getters return at once. Method bodies run with `mutex` held, so they use the
 * fields directly and not the locking accessors.
 */
#include "desktop/phone/PlayGamesStandIn.h"

#include "base/DateTime.h"
#include "engine/json/JsonValue.h"

namespace brisklane::desktop {
namespace {

using Text = const std::string&;

constexpr auto PlayerId = "desktop-player";
constexpr int CurrentPlayerLeaderboard = 0;

// A thousandth of the ticks in a second is one millisecond, and the integer division drops the
// rest.
std::int64_t UnixMilliseconds() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / (TimeSpan::TicksPerSecond / 1000);
}

} // namespace

PlayGamesStandIn::PlayGamesStandIn(JavaThread& thread) : JavaStandIn(thread, "com.quorvex.QvSocialGPGS.QvSocialGPGS") {
    // This must come first, while the class name is still the one given to the base; the other two
    // switch it with `BeginClass`.
    DefinePlatform();
    DefineLocalUser();
    DefineSavedGames();
}

std::string PlayGamesStandIn::SavedGame() const {
    const std::scoped_lock lock(mutex);
    return savedGame;
}

// Tells the app nothing; it sees the text at its next load.
void PlayGamesStandIn::SetSavedGame(std::string text) {
    const std::scoped_lock lock(mutex);
    savedGame = std::move(text);
}

void PlayGamesStandIn::DefinePlatform() {
    Define("QvSocialGPGSInit", [](Text /*webClientId*/) {});
    MaskInTrace("QvSocialGPGSInit", {0});
    Define("QvSocialGPGSSubmitScore", [this](std::int64_t score, Text leaderboard, const Proxy& onDone) {
        // Just a higher score is stored: after 50, a 30 or another 50 keeps the first entry and
        // its time, and 70 replaces it. Signed out, nothing is stored and the answer is false.
        if (const Score* best = bestScores.Find(leaderboard); isSignedIn && (!best || best->value < score))
            bestScores[leaderboard] = {score, UnixMilliseconds()};
        thread.Answer(onDone, {isSignedIn});
    });
    Define("QvSocialGPGSUnlockAchievement", [this](Text achievement, const Proxy& onDone) {
        // A repeated unlock keeps the time of the first, and is still answered with true.
        if (isSignedIn && !unlockTimes.Contains(achievement))
            unlockTimes[achievement] = UnixMilliseconds();
        thread.Answer(onDone, {isSignedIn});
    });
    Define("QvSocialGPGSLoadScores",
           [this](Text leaderboard, int type, int /*timeSpan*/, int /*rowCount*/, const Proxy& onDone) {
               // Signed out, the answer is an empty text, which differs from the "[]" of a
               // signed-in player without scores.
               thread.Answer(onDone, {isSignedIn ? ScoresJson(leaderboard, type == CurrentPlayerLeaderboard) : ""});
           });
    Define("QvSocialGPGSLoadAchievements",
           [this](const Proxy& onDone) { thread.Answer(onDone, {isSignedIn ? AchievementsJson() : ""}); });
    Define("QvSocialGPGSShowAchievementsUI", [] {});
    Define("QvSocialGPGSShowLeaderboardUI", [] {});
    // Scores, unlocks and the saved game outlast the sign-out and are there again after the next
    // sign-in.
    Define("QvSocialGPGSSignOut", [this] { isSignedIn = false; });
    Define("QvSocialGPGSGetServerAuthCode", [this] { return std::string(isSignedIn ? "placeholder-code" : ""); });
    Define("QvSocialGPGSHasPermission", [this](int) { return isSignedIn; });
    // No permission is asked for or recorded: whatever its number, it is granted exactly while the
    // player is signed in.
    Define("QvSocialGPGSRequestPermission", [this](int, const Proxy& onDone) { thread.Answer(onDone, {isSignedIn}); });
}

void PlayGamesStandIn::DefineLocalUser() {
    BeginClass("com.quorvex.QvSocialGPGS.QvLocalUserGPGS");
    Define("QvLocalUserGPGSAuthenticate", [this](const Proxy& onDone) {
        // A refused attempt also signs out a player who was signed in. Changing `allowsSignIn` has
        // no effect until the next attempt.
        isSignedIn = allowsSignIn;
        thread.Answer(onDone, {isSignedIn});
    });
    Define("QvLocalUserGPGSIsAuthenticated", [this] { return isSignedIn; });
    Define("QvLocalUserGPGSIsUnderage", [] { return false; });
    Define("QvLocalUserGPGSGetCurrentPlayerJSON", [this] {
        return isSignedIn ? JsonValue(JsonValue::Object{{"id", PlayerId}, {"displayName", "Player"}}).ToString() : "";
    });
}

void PlayGamesStandIn::DefineSavedGames() {
    BeginClass("com.quorvex.QvSocialGPGS.QvSavedGamesGPGS");
    Define("QvSavedGamesGPGSInit", [] {});
    Define("QvSavedGamesGPGSSetCallbacks", [this](const Proxy& saved, const Proxy& loaded) {
        onSaved = saved;
        onLoaded = loaded;
    });
    // Loading and saving do not look at `isSignedIn`. With nothing saved the callback gets an
    // empty text.
    Define("QvSavedGamesGPGSLoadGameProgress", [this] { thread.Answer(onLoaded, {savedGame}); });
    Define("QvSavedGamesGPGSSaveGameProgress", [this](Text text) {
        // Read once, so that what is stored and what is reported agree. A refused save keeps the
        // earlier text.
        const bool isSaved = allowsSaving;
        if (isSaved)
            savedGame = text;
        thread.Answer(onSaved, {isSaved});
    });
    Define("QvSavedGamesGPGSDeleteGameProgress", [this] { savedGame.clear(); });
}

// Gives the player's entry alone, or the same entry as a list of one. Without a score that is an
// empty text or "[]". The rank is 1, since no other player exists here.
std::string PlayGamesStandIn::ScoresJson(const std::string& leaderboard, bool onlyPlayer) const {
    const Score* best = bestScores.Find(leaderboard);
    if (!best)
        return onlyPlayer ? "" : "[]";
    const JsonValue score = JsonValue::Object{{"score", best->value},
                                              {"timestampMillis", best->timestamp},
                                              {"displayScore", std::to_string(best->value)},
                                              {"playerId", PlayerId},
                                              {"rank", 1}};
    return onlyPlayer ? score.ToString() : "[" + score.ToString() + "]";
}

// Lists unlocked achievements alone; one still locked is left out. The id also serves as the name.
std::string PlayGamesStandIn::AchievementsJson() const {
    JsonValue::Array achievements;
    for (const auto& [id, time] : unlockTimes)
        achievements.emplace_back(
            JsonValue::Object{{"id", id}, {"name", id}, {"state", 0}, {"type", 0}, {"lastUpdatedTimestamp", time}});
    return JsonValue(std::move(achievements)).ToString();
}

} // namespace brisklane::desktop
