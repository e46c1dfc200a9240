/*
 * Holds one achievement as plain fields that a caller may read or change, usually built from a
 * QvNativeAchievement. The yes/no questions are answered from state and type on the spot, while
 * the completion percentage is stored.
 */
#pragma once

#include "base/Delegate.h"
#include "platform/social/QvNativeRecords.h"

namespace brisklane::engine {
class Texture;
}

namespace brisklane::platform {

/// An achievement together with its description.
struct QvAchievementGPGS {
    QvAchievementGPGS() = default;
    explicit QvAchievementGPGS(const QvNativeAchievement& native);

    [[nodiscard]] bool IsIncremental() const { return type == QvAchievementType::Incremental; }
    [[nodiscard]] bool Hidden() const { return state == QvAchievementState::Hidden; }
    [[nodiscard]] bool Completed() const { return state == QvAchievementState::Unlocked; }
    // The native record has a single description, so the same text serves before and after
    // unlocking.
    [[nodiscard]] const std::string& UnachievedDescription() const { return achievedDescription; }
    /// Pictures are never loaded.
    [[nodiscard]] std::shared_ptr<Texture> Image() const { return nullptr; }
    [[nodiscard]] double CalculatePercentCompleted() const;

    /// Raises `NotSupportedError` for an incremental achievement.
    void ReportProgress(Action<bool> callback) const;

    std::string id;
    // From 0 to 100. ReportProgress sends this stored value as it is, without calculating it
    // afresh.
    double percentCompleted = 0;
    DateTime lastReportedDate;
    std::string title;
    std::string achievedDescription;
    int points = 0;
    int currentSteps = 0;
    int totalSteps = 0;
    QvAchievementState state = QvAchievementState::Unlocked;
    QvAchievementType type = QvAchievementType::Standart;
};

} // namespace brisklane::platform
