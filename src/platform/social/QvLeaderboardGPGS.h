#pragma once

#include "base/Delegate.h"
#include "platform/social/QvNativeRecords.h"

#include <mutex>

namespace brisklane::platform {

enum class QvLeaderboardType { CurrentPlayer, Centered, Top };
enum class TimeScope { Today, Week, AllTime };
enum class UserScope { Global, FriendsOnly };

struct RankRange {
    int from = 0;
    int count = 0;
};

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
    static constexpr const char* DEFAULT_TITLE = "Default";
    static constexpr unsigned DEFAULT_MAX_RANGE = 25;
    static constexpr auto DEFAULT_LEADERBOARD_TYPE = QvLeaderboardType::CurrentPlayer;
    static constexpr auto DEFAULT_TIME_SCOPE = TimeScope::AllTime;

    explicit QvLeaderboardGPGS(QvLeaderboardType leaderboardType = DEFAULT_LEADERBOARD_TYPE,
                               TimeScope timeScope = DEFAULT_TIME_SCOPE)
        : leaderboardType(leaderboardType), timeScope(timeScope) {}

    /// Reports true when it got scores and, for a board of several players, also the local user's.
    void LoadScores(Action<bool> callback);

    [[nodiscard]] bool Loading() const { return loading; }
    [[nodiscard]] std::vector<QvScoreGPGS> Scores() const;
    [[nodiscard]] std::optional<QvScoreGPGS> LocalUserScore() const;

    /// A board cannot be narrowed: these raise `NotSupportedError`.
    [[nodiscard]] RankRange Range() const { RefuseNarrowing(); }
    void SetRange(RankRange) { RefuseNarrowing(); }
    [[nodiscard]] platform::UserScope UserScope() const { RefuseNarrowing(); }
    void SetUserScope(platform::UserScope) { RefuseNarrowing(); }
    void SetUserFilter(const std::vector<std::string>& /*userIds*/) { RefuseNarrowing(); }

    std::string id;
    std::string title = DEFAULT_TITLE;
    unsigned maxRange = DEFAULT_MAX_RANGE;
    QvLeaderboardType leaderboardType;
    TimeScope timeScope;

private:
    [[noreturn]] static void RefuseNarrowing();
    void LoadLocalUserScore(const std::string& leaderboardId, TimeScope scope, Action<bool> callback);

    std::atomic<bool> loading = false;
    mutable std::mutex mutex;
    std::vector<QvScoreGPGS> scores;
    std::optional<QvScoreGPGS> localUserScore;
};

} // namespace brisklane::platform
