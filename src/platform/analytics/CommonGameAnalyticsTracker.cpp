/*
 * Ties session and retention analytics to the app's life. `Initialize` settles retention first,
 * then opens a session and subscribes to background changes, which finish the session on leaving
 * and open another on return. Retention rests on a stored first-launch date and one stored flag
 * per event name, so both outlast a restart.
 */
#include "platform/analytics/CommonGameAnalyticsTracker.h"

#include "base/Global.h"
#include "base/Text.h"
#include "core/storage/CustomPlayerPrefs.h"
#include "engine/scene/Time.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/CommonEvents.h"
#include "platform/bridge/QvApplicationStateRegister.h"

namespace brisklane::platform {

using namespace core;

namespace {

constexpr std::array<std::int64_t, 2> RetentionsDays{1, 2};
constexpr int FirstDayRetentionHoursOffset = 4;
constexpr auto RetentionEventFormat = "retention_{0}";
constexpr auto FirstLaunchKey = "first_launch";

struct SessionClock {
    // Stays 0 until the app first returns from the background, so the first session is measured
    // from the zero of `RealtimeSinceStart`.
    std::atomic<double> sessionStartTimeInSeconds = 0;
};

void QvApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground) {
    auto& start = Global<SessionClock>().sessionStartTimeInSeconds;
    const double now = Time::RealtimeSinceStart();
    if (isEnteredBackground) {
        CommonEvents::SendSessionFinish(static_cast<int>(now - start));
    } else {
        start = now;
        CommonEvents::SendSessionStart();
    }
}

} // namespace

void CommonGameAnalyticsTracker::Initialize() {
    TrySendRetentionEvent();
    CommonEvents::SendSessionStart();
    QvApplicationStateRegister::OnApplicationEnteredBackground().Subscribe(
        &QvApplicationStateRegister_OnApplicationEnteredBackground);
}

DateTime CommonGameAnalyticsTracker::FirstLaunchDate() {
    try {
        return CustomPlayerPrefs::GetDateTime(FirstLaunchKey);
    } catch (const Error& error) {
        // A damaged date would otherwise cost every session event of every later run.
        Log::Warning(fmt::format("The stored \"{}\" is unreadable: {}", FirstLaunchKey, error.what()));
        return {};
    }
}

void CommonGameAnalyticsTracker::SetFirstLaunchDate(DateTime date) {
    CustomPlayerPrefs::SetDateTime(FirstLaunchKey, date, true);
}

std::optional<std::int64_t> CommonGameAnalyticsTracker::CurrentRetentionDay() {
    const DateTime firstLaunch = FirstLaunchDate();
    const DateTime now = DateTime::Now();
    // A first launch at 23:00 makes 01:00 already the next calendar day, but only two hours have
    // passed, so nothing is due before 03:00.
    if (firstLaunch == DateTime() || now - firstLaunch < TimeSpan::FromSeconds(FirstDayRetentionHoursOffset * 3600))
        return std::nullopt;
    // Counts from the midnight that began the launch day: launched Monday 20:00, Tuesday 09:00 is
    // 33 hours on, which divides down to day 1.
    const std::int64_t day = (now - firstLaunch.Date()).ticks / TimeSpan::TicksPerDay;
    return std::ranges::count(RetentionsDays, day) > 0 ? std::optional(day) : std::nullopt;
}

void CommonGameAnalyticsTracker::TrySendRetentionEvent() {
    if (const auto day = CurrentRetentionDay()) {
        const std::string eventName = RetentionEventName(*day);
        if (!IsRetentionEventAvailable(eventName))
            return;
        AnalyticsManager::Instance()->SendEvent(eventName);
        // Noted only after the send, so an event whose sending throws stays available for the next
        // try.
        SaveRetentionEvent(eventName);
    } else if (FirstLaunchDate() == DateTime()) {
        // An unreadable date also reads as the smallest one, so it is replaced here and retention
        // counts afresh from now.
        SetFirstLaunchDate(DateTime::Now());
    }
}

std::string CommonGameAnalyticsTracker::RetentionEventName(std::int64_t day) {
    return fmt::format(RetentionEventFormat, day);
}

bool CommonGameAnalyticsTracker::IsRetentionEventAvailable(const std::string& eventName) {
    return !CustomPlayerPrefs::GetBool(eventName);
}

void CommonGameAnalyticsTracker::SaveRetentionEvent(const std::string& eventName) {
    CustomPlayerPrefs::SetBool(eventName, true);
}

} // namespace brisklane::platform
