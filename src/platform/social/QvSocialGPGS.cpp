/*
 * Forwards achievements, scores, permissions and sign-out to the Java side of Play Games and turns
 * its JSON answers into C++ objects. Activate passes the client id to Java and marks the shared
 * instance active. Requests that expect an answer wrap their callback in Proxy, so it runs on a
 * Java thread, and the loading ones parse the JSON there before calling the caller. Leaderboards
 * come back here for their scores, using their own settings instead of leaderboardConfig.
 */
#include "platform/social/QvSocialGPGS.h"

#include "core/util/CustomDebug.h"
#include "platform/bridge/QvAndroidJavaCallback.h"
#include "platform/bridge/QvAndroidJavaSingletone.h"
#include "platform/social/QvGPGSSettings.h"

namespace brisklane::platform {
namespace {

using Java = QvAndroidJavaSingletone<QvSocialGPGS>;

// Handlers run on the Java thread, so whatever they share with other threads needs its own
// protection.
template <class F>
JavaValue Proxy(F handler) {
    return QvAndroidJavaCallback::ProxyCallback(std::move(handler), QvAndroidJavaCallback::OnJavaThread);
}

// The result crosses to Java as a number, which keeps the order of TimeScope free of the Java
// side.
QvLeaderboardTimeSpan GetNativeTimeSpan(TimeScope timeScope) {
    switch (timeScope) {
    case TimeScope::Today: return QvLeaderboardTimeSpan::Daily;
    case TimeScope::Week: return QvLeaderboardTimeSpan::Weekly;
    default: return QvLeaderboardTimeSpan::AllTime;
    }
}

// An empty text gives none, while one that cannot be parsed gives an empty list; QvLeaderboardGPGS
// treats both as having no scores. The board's id is passed in because the native record does not
// carry it.
QvSocialGPGS::Scores ParseScores(const std::string& json, const std::string& leaderboardId, QvLeaderboardType type) {
    if (json.empty())
        return std::nullopt;
    std::vector<QvScoreGPGS> scores;
    // For the current player Java sends a single object, for the other types an array.
    if (type == QvLeaderboardType::CurrentPlayer) {
        if (const auto native = ParseNative<QvNativeScore>(json))
            scores.emplace_back(leaderboardId, *native);
    } else if (const auto natives = ParseNative<std::vector<QvNativeScore>>(json)) {
        for (const QvNativeScore& native : *natives)
            scores.emplace_back(leaderboardId, native);
    }
    return scores;
}

} // namespace

QvSocialGPGS& QvSocialGPGS::Instance() {
    return Global<QvSocialGPGS>();
}

QvSocialGPGS& QvSocialGPGS::Activate() {
    core::CustomDebug::Log("Activate social for Android");
    QvSocialGPGS& social = Instance();
    const std::string& configured = QvGPGSSettings::WebClientId();
    // A blank setting goes to Java as no id at all, not as an empty text.
    social.webClientId = configured.empty() ? std::nullopt : std::optional(configured);
    social.isActive = true;
    Java::CallStatic("QvSocialGPGSInit", {social.webClientId});
    return social;
}

QvSocialGPGS* QvSocialGPGS::Active() {
    // Null while the instance is not active, although Instance itself can be used before that.
    return Instance().isActive ? &Instance() : nullptr;
}

std::shared_ptr<QvLeaderboardGPGS> QvSocialGPGS::CreateLeaderboard() const {
    return std::make_shared<QvLeaderboardGPGS>(leaderboardConfig.leaderboardType, leaderboardConfig.timeScope);
}

void QvSocialGPGS::ReportProgress(const std::string& achievementId, double progress, Action<bool> callback) const {
    // Progress can only be an unlock here. 100 is exact in a double, so the comparison is
    // reliable; 99.9 is answered with false at once, on the caller's thread and without reaching
    // Java.
    if (progress == 100)
        Java::CallStatic("QvSocialGPGSUnlockAchievement", {achievementId, Proxy(std::move(callback))});
    else
        callback(false);
}

void QvSocialGPGS::LoadAchievements(Action<const Achievements&> callback) const {
    const auto onLoaded = [callback](const std::string& json) {
        const auto natives = ParseNative<std::vector<QvNativeAchievement>>(json);
        // The range constructor builds each achievement from its record. An unreadable answer
        // gives none, an empty array an empty list.
        callback(natives ? Achievements(std::in_place, natives->begin(), natives->end()) : std::nullopt);
    };
    // Without a callback nobody would get the result, so Java is not asked.
    if (callback)
        Java::CallStatic("QvSocialGPGSLoadAchievements", {Proxy(onLoaded)});
}

void QvSocialGPGS::LoadAchievementDescriptions(Action<const Achievements&> callback) const {
    // Each loaded achievement already includes its description, so the same request serves both.
    LoadAchievements(std::move(callback));
}

void QvSocialGPGS::ShowAchievementsUI() const {
    Java::CallStatic("QvSocialGPGSShowAchievementsUI");
}

void QvSocialGPGS::ReportScore(std::int64_t score, const std::string& leaderboardId, Action<bool> callback) const {
    Java::CallStatic("QvSocialGPGSSubmitScore", {score, leaderboardId, Proxy(std::move(callback))});
}

void QvSocialGPGS::LoadScores(const std::string& leaderboardID, QvLeaderboardType type, TimeScope timeScope,
                              int rowCount, Action<const Scores&> callback) const {
    // Captures by copy, since the caller's leaderboardID may be gone when the answer arrives.
    const auto onLoaded = [=](const std::string& json) { callback(ParseScores(json, leaderboardID, type)); };
    // The board type crosses as its number, CurrentPlayer as 0, Centered as 1 and Top as 2, so
    // reordering that enum changes what Java receives.
    if (callback)
        Java::CallStatic("QvSocialGPGSLoadScores",
                         {leaderboardID, static_cast<int>(type), static_cast<int>(GetNativeTimeSpan(timeScope)),
                          rowCount, Proxy(onLoaded)});
}

void QvSocialGPGS::LoadScores(const std::string& leaderboardID, Action<const Scores&> callback) const {
    LoadScores(leaderboardID, leaderboardConfig.leaderboardType, leaderboardConfig.timeScope,
               leaderboardConfig.rowCount, std::move(callback));
}

void QvSocialGPGS::LoadScores(QvLeaderboardGPGS& leaderboard, Action<bool> callback) const {
    // The board must be owned by a shared_ptr, because its loading calls shared_from_this.
    leaderboard.LoadScores(std::move(callback));
}

void QvSocialGPGS::ShowLeaderboardUI() const {
    Java::CallStatic("QvSocialGPGSShowLeaderboardUI");
}

bool QvSocialGPGS::HasPermission(QvGooglePermission permission) const {
    return Java::CallStatic<bool>("QvSocialGPGSHasPermission", {static_cast<int>(permission)});
}

void QvSocialGPGS::RequestPermission(QvGooglePermission permission, Action<bool> callback) const {
    Java::CallStatic("QvSocialGPGSRequestPermission", {static_cast<int>(permission), Proxy(std::move(callback))});
}

std::string QvSocialGPGS::GetServerAuthCode() const {
    // Java is asked for the code only if IsRequestAuthCode holds; otherwise the result is empty.
    return IsRequestAuthCode() ? Java::CallStatic<std::string>("QvSocialGPGSGetServerAuthCode") : "";
}

void QvSocialGPGS::SignOut() const {
    // Changes nothing on this side: the instance stays active, and QvLocalUserGPGS keeps the last
    // profile it fetched.
    Java::CallStatic("QvSocialGPGSSignOut");
}

} // namespace brisklane::platform
