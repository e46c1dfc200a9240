/*
 * Turns a native record into an achievement, works out how complete it is and sends that figure on
 * through QvSocialGPGS.
 */
#include "platform/social/QvAchievementGPGS.h"

#include "platform/social/QvSocialGPGS.h"

namespace brisklane::platform {

QvAchievementGPGS::QvAchievementGPGS(const QvNativeAchievement& native)
    : id(native.id), lastReportedDate(native.LastReportedDate()), title(native.name),
      achievedDescription(native.description), points(static_cast<int>(native.xpValue)),
      currentSteps(native.currentSteps), totalSteps(native.totalSteps), state(native.state), type(native.type) {
    // A snapshot, taken in the body once the steps, state and type are filled; later changes to
    // those fields do not update it.
    percentCompleted = CalculatePercentCompleted();
}

double QvAchievementGPGS::CalculatePercentCompleted() const {
    // 3 of 8 steps give 37.5; without the cast the integer division would give 0.
    if (IsIncremental())
        return totalSteps > 0 ? static_cast<double>(currentSteps) / totalSteps * 100 : 0;
    return Completed() ? 100 : 0;
}

void QvAchievementGPGS::ReportProgress(Action<bool> callback) const {
    if (IsIncremental())
        throw NotSupportedError("Reporting an incremental achievement is not implemented.");
    QvSocialGPGS::Instance().ReportProgress(id, percentCompleted, std::move(callback));
}

} // namespace brisklane::platform
