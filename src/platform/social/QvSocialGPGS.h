#pragma once

#include "platform/social/QvAchievementGPGS.h"
#include "platform/social/QvLeaderboardGPGS.h"
#include "platform/social/QvLocalUserGPGS.h"

namespace brisklane::platform {

enum class QvGooglePermission { Profile, DriveAppFolder, GamesLite };
enum class QvLeaderboardTimeSpan { Daily, Weekly, AllTime };

struct LeaderboardConfiguration {
    QvLeaderboardType leaderboardType = QvLeaderboardType::CurrentPlayer;
    TimeScope timeScope = TimeScope::AllTime;
    int rowCount = 25;
};

/// Scores and achievements over Play Games. Every callback runs on a Java thread.
class QvSocialGPGS {
public:
    /// None when the Java side sent nothing.
    using Scores = std::optional<std::vector<QvScoreGPGS>>;
    using Achievements = std::optional<std::vector<QvAchievementGPGS>>;

    /// The Java side has it; nothing here sends it.
    static constexpr const char* METHOD_INCREMENT_ACHIEVEMENT = "QvSocialGPGSIncrementAchievement";

    [[nodiscard]] static QvSocialGPGS& Instance();
    /// Starts the module and makes it the active social platform. Main thread only.
    static QvSocialGPGS& Activate();
    /// Null before `Activate`.
    [[nodiscard]] static QvSocialGPGS* Active();

    [[nodiscard]] QvLocalUserGPGS& LocalUser() const { return QvLocalUserGPGS::Instance(); }
    [[nodiscard]] QvAchievementGPGS CreateAchievement() const { return {}; }
    [[nodiscard]] std::shared_ptr<QvLeaderboardGPGS> CreateLeaderboard() const;

    /// Only a progress of exactly 100 is sent; any other is refused at once.
    void ReportProgress(const std::string& achievementId, double progress, Action<bool> callback) const;
    void LoadAchievements(Action<const Achievements&> callback) const;
    void LoadAchievementDescriptions(Action<const Achievements&> callback) const;
    void ShowAchievementsUI() const;

    void ReportScore(std::int64_t score, const std::string& leaderboardId, Action<bool> callback) const;
    void LoadScores(const std::string& leaderboardID, QvLeaderboardType type, TimeScope timeScope, int rowCount,
                    Action<const Scores&> callback) const;
    /// As `leaderboardConfig` says.
    void LoadScores(const std::string& leaderboardID, Action<const Scores&> callback) const;
    void LoadScores(QvLeaderboardGPGS& leaderboard, Action<bool> callback) const;
    [[nodiscard]] bool GetLoading(const QvLeaderboardGPGS& leaderboard) const { return leaderboard.Loading(); }
    void ShowLeaderboardUI() const;

    [[nodiscard]] bool HasPermission(QvGooglePermission permission) const;
    void RequestPermission(QvGooglePermission permission, Action<bool> callback) const;
    [[nodiscard]] bool IsRequestAuthCode() const { return webClientId.has_value(); }
    /// Empty without a web client id.
    [[nodiscard]] std::string GetServerAuthCode() const;
    void SignOut() const;

    /// These do nothing and never call back. Sign in through `LocalUser`.
    void IncrementAchievement(const std::string& /*achievementId*/, int /*steps*/, const Action<bool>&) const {}
    void LoadUsers(const std::vector<std::string>& /*userIds*/,
                   const Action<const std::vector<QvUserProfileGPGS>&>&) const {}
    void Authenticate(QvLocalUserGPGS&, const Action<bool>&) const {}
    void Authenticate(QvLocalUserGPGS&, const Action<bool, const std::string&>&) const {}
    void LoadFriends(QvLocalUserGPGS&, const Action<bool>&) const {}

    LeaderboardConfiguration leaderboardConfig;

private:
    std::optional<std::string> webClientId;
    bool isActive = false;
};

} // namespace brisklane::platform
