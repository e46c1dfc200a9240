#pragma once

#include "base/Delegate.h"
#include "platform/social/QvNativeRecords.h"

#include <mutex>

namespace brisklane::platform {

enum class QvLeaderboardType { CurrentPlayer, Centered, Top };
enum class TimeScope { Today, Week, AllTime };

struct QvScoreGPGS {
    QvScoreGPGS() = default;
    QvScoreGPGS(std::string leaderboardId, const QvNativeScore& score);

    void ReportScore(Action<bool> callback) const;

    std::string leaderboardID;
    std::int64_t value = 0;
    DateTime date;
    std::string formattedValue;
    std::string userID;
    int rank = 0;
};

/// Lives in a `shared_ptr`. Set its fields, then load; the results arrive on a Java thread and may be read on any.
class QvLeaderboardGPGS final : public std::enable_shared_from_this<QvLeaderboardGPGS> {
public:
    explicit QvLeaderboardGPGS(QvLeaderboardType leaderboardType = QvLeaderboardType::CurrentPlayer,
                               TimeScope timeScope = TimeScope::AllTime)
        : leaderboardType(leaderboardType), timeScope(timeScope) {}

    /// Reports true when it got scores and, for a board of several players, also the local user's.
    void LoadScores(Action<bool> callback);

    [[nodiscard]] bool Loading() const { return loading; }
    [[nodiscard]] std::vector<QvScoreGPGS> Scores() const;
    [[nodiscard]] std::optional<QvScoreGPGS> LocalUserScore() const;

    std::string id;
    std::string title = "Default";
    unsigned maxRange = 25;
    QvLeaderboardType leaderboardType;
    TimeScope timeScope;

private:
    void LoadLocalUserScore(const std::string& leaderboardId, TimeScope scope, Action<bool> callback);

    std::atomic<bool> loading = false;
    mutable std::mutex mutex;
    std::vector<QvScoreGPGS> scores;
    std::optional<QvScoreGPGS> localUserScore;
};

} // namespace brisklane::platform
