/*
 * Defines the records that arrive as JSON and the parser that reads them. ParseNative turns a text
 * into a record, or a vector of them, and the wrapper types then copy what they need from it.
 * Members keep their defaults until the mapper fills them.
 */
#pragma once

#include "base/DateTime.h"
#include "engine/json/JsonMapper.h"

/// The JSON records in which the Java side of Play Games reports.
namespace brisklane::platform {

enum class QvAchievementState { Unlocked, Revealed, Hidden };
// Steps count toward completion for Incremental; for Standart the state alone decides.
enum class QvAchievementType { Standart, Incremental };

struct QvNativeAchievement {
    static void Describe(TypeBuilder<QvNativeAchievement>& builder);
    [[nodiscard]] DateTime LastReportedDate() const;
    [[nodiscard]] std::string ToString() const;

    std::string id;
    std::string name;
    std::string description;
    std::int64_t xpValue = 0;
    QvAchievementState state = QvAchievementState::Unlocked;
    QvAchievementType type = QvAchievementType::Standart;
    // Milliseconds since the Unix epoch.
    std::int64_t lastUpdatedTimestamp = 0;
    int currentSteps = 0;
    int totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;
};

struct QvNativeScore {
    static void Describe(TypeBuilder<QvNativeScore>& type);
    [[nodiscard]] DateTime Date() const;
    [[nodiscard]] std::string ToString() const;

    std::int64_t score = 0;
    std::int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    // Read as 64 bits, but QvScoreGPGS narrows it to int.
    std::int64_t rank = 0;
};

struct QvNativeUserProfile {
    static void Describe(TypeBuilder<QvNativeUserProfile>& type);
    [[nodiscard]] std::string ToString() const;

    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;
};

/// None for a text that is not such a record.
template <class Record>
[[nodiscard]] std::optional<Record> ParseNative(std::string_view json) {
    // Parsing and conversion share one try, so bad syntax and a JsonError from the mapper both
    // give none. For a vector that drops the whole list. Other exceptions pass through.
    try {
        return FromJson<std::optional<Record>>(JsonValue::Parse(json));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace brisklane::platform
