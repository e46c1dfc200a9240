/*
 * Loads a leaderboard's scores in up to two steps and guards the results with a mutex. The first
 * request fetches the rows; if some arrive and the board is not the player's own, a second one
 * fetches the local user's score. The caller is called back once, at the end of whichever step is
 * last.
 */
#include "platform/social/QvLeaderboardGPGS.h"

#include "platform/social/QvSocialGPGS.h"

namespace brisklane::platform {

QvScoreGPGS::QvScoreGPGS(std::string leaderboardId, const QvNativeScore& score)
    : leaderboardID(std::move(leaderboardId)), value(score.score), date(score.Date()),
      formattedValue(score.displayScore), userID(score.playerId), rank(static_cast<int>(score.rank)) {}

void QvScoreGPGS::ReportScore(Action<bool> callback) const {
    QvSocialGPGS::Instance().ReportScore(value, leaderboardID, std::move(callback));
}

void QvLeaderboardGPGS::LoadScores(Action<bool> callback) {
    // keptAlive holds the board until Java answers. The id, type and scope are copies, so both
    // requests match even if the fields change meanwhile.
    const auto onLoaded = [this, keptAlive = shared_from_this(), callback, id = id, type = leaderboardType,
                           scope = timeScope](const QvSocialGPGS::Scores& loaded) {
        const bool hasScores = loaded && !loaded->empty();
        if (hasScores) {
            const std::scoped_lock lock(mutex);
            scores = *loaded;
        }
        if (hasScores && type != QvLeaderboardType::CurrentPlayer) {
            LoadLocalUserScore(id, scope, callback);
        } else {
            // Cleared before the callback, which can then see Loading() as false.
            loading = false;
            callback(hasScores);
        }
    };
    // Set before the request, because the answer may arrive on another thread before LoadScores
    // returns.
    loading = true;
    QvSocialGPGS::Instance().LoadScores(id, leaderboardType, timeScope, static_cast<int>(maxRange), onLoaded);
}

void QvLeaderboardGPGS::RefuseNarrowing() {
    throw NotSupportedError("A leaderboard's range, user scope and user filter are not implemented.");
}

void QvLeaderboardGPGS::LoadLocalUserScore(const std::string& leaderboardId, TimeScope scope, Action<bool> callback) {
    const auto onLoaded = [this, keptAlive = shared_from_this(), callback](const QvSocialGPGS::Scores& loaded) {
        const bool hasScore = loaded && !loaded->empty();
        if (hasScore) {
            const std::scoped_lock lock(mutex);
            // An answer for CurrentPlayer holds at most one score, so the front is all of it.
            localUserScore = loaded->front();
        }
        loading = false;
        callback(hasScore);
    };
    QvSocialGPGS::Instance().LoadScores(leaderboardId, QvLeaderboardType::CurrentPlayer, scope, -1, onLoaded);
}

std::vector<QvScoreGPGS> QvLeaderboardGPGS::Scores() const {
    const std::scoped_lock lock(mutex);
    return scores;
}

std::optional<QvScoreGPGS> QvLeaderboardGPGS::LocalUserScore() const {
    const std::scoped_lock lock(mutex);
    return localUserScore;
}

} // namespace brisklane::platform
