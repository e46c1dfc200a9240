/*
 * Describes the fields of the native records to the JSON mapper, converts their millisecond
 * timestamps to dates and formats the records as text. Both date methods go through one helper, so
 * they treat odd timestamps alike.
 */
#include "platform/social/QvNativeRecords.h"

#include "base/Text.h"

namespace brisklane::platform {
namespace {

// Counts from the Unix epoch: 0 is the epoch itself, 1500 is a second and a half after it, and
// -1000 a second before.
DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerSecond / 1000;
    constexpr std::int64_t Epoch = DateTime::UnixEpoch().Ticks();
    // Clamped before the multiplication below, which could otherwise overflow a signed integer.
    // The lower bound leads back to tick 0 and the upper one to MaxTicks; integer division rounds
    // both toward zero, so they stay inside the range. A timestamp beyond them becomes the nearest
    // bound rather than an error.
    const std::int64_t inRange =
        std::clamp(milliseconds, -Epoch / TicksPerMillisecond, (DateTime::MaxTicks - Epoch) / TicksPerMillisecond);
    return DateTime::UnixEpoch() + TimeSpan{inRange * TicksPerMillisecond};
}

} // namespace

void QvNativeAchievement::Describe(TypeBuilder<QvNativeAchievement>& builder) {
    using Self = QvNativeAchievement;
    // These strings are the keys looked up in the JSON, so they must stay equal to what the Java
    // side writes.
    builder.Field("id", &Self::id)
        .Field("name", &Self::name)
        .Field("description", &Self::description)
        .Field("xpValue", &Self::xpValue)
        .Field("state", &Self::state)
        .Field("type", &Self::type)
        .Field("lastUpdatedTimestamp", &Self::lastUpdatedTimestamp)
        .Field("currentSteps", &Self::currentSteps)
        .Field("totalSteps", &Self::totalSteps)
        .Field("revealedImageUri", &Self::revealedImageUri)
        .Field("unlockedImageUri", &Self::unlockedImageUri);
}

// A timestamp left at its default of 0 gives the Unix epoch, not an empty date.
DateTime QvNativeAchievement::LastReportedDate() const {
    return FromUnixMilliseconds(lastUpdatedTimestamp);
}

std::string QvNativeAchievement::ToString() const {
    return fmt::format("[QvNativeAchievement] id={}, name={}, desc={}, xpValue={}, state={}, type={}, "
                       "lastUpdatedTimestamp={}, steps={}/{}, revealedImageUri={}, unlockedImageUri={}",
                       id, name, description, xpValue, EnumName(state), EnumName(type), lastUpdatedTimestamp,
                       currentSteps, totalSteps, revealedImageUri, unlockedImageUri);
}

void QvNativeScore::Describe(TypeBuilder<QvNativeScore>& type) {
    type.Field("score", &QvNativeScore::score)
        .Field("timestampMillis", &QvNativeScore::timestampMillis)
        .Field("displayScore", &QvNativeScore::displayScore)
        .Field("playerId", &QvNativeScore::playerId)
        .Field("rank", &QvNativeScore::rank);
}

DateTime QvNativeScore::Date() const {
    return FromUnixMilliseconds(timestampMillis);
}

std::string QvNativeScore::ToString() const {
    return fmt::format("[QvNativeScore] score = {}, timestampMillis = {}, displayScore = {}, playerId = {}, rank = {}",
                       score, timestampMillis, displayScore, playerId, rank);
}

void QvNativeUserProfile::Describe(TypeBuilder<QvNativeUserProfile>& type) {
    type.Field("id", &QvNativeUserProfile::id)
        .Field("name", &QvNativeUserProfile::name)
        .Field("displayName", &QvNativeUserProfile::displayName)
        .Field("title", &QvNativeUserProfile::title)
        .Field("iconImageUri", &QvNativeUserProfile::iconImageUri)
        .Field("hiResImageUri", &QvNativeUserProfile::hiResImageUri);
}

// The labels ending in Url are for the reader; the JSON keys of the same fields end in Uri.
std::string QvNativeUserProfile::ToString() const {
    return fmt::format(
        "[QvNativeUserProfile] id = {}, name = {}, displayName = {}, title = {}, iconImageUrl = {}, hiResImageUrl = {}",
        id, name, displayName, title, iconImageUri, hiResImageUri);
}

} // namespace brisklane::platform
