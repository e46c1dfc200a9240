#pragma once

#include "base/DateTime.h"

namespace brisklane::platform {

/// Sends the retention events, and a session's start and finish as the app comes and goes.
class CommonGameAnalyticsTracker {
public:
    static void Initialize();

    /// The smallest date until the first launch has been noted.
    [[nodiscard]] static DateTime FirstLaunchDate();
    static void SetFirstLaunchDate(DateTime date);

    /// 1 or 2 on those calendar days after the first launch, but not within its first four hours.
    [[nodiscard]] static std::optional<std::int64_t> CurrentRetentionDay();
    /// Sends today's retention event unless it has been sent.
    static void TrySendRetentionEvent();

    [[nodiscard]] static std::string RetentionEventName(std::int64_t day);
    /// True until `SaveRetentionEvent` has noted the event as sent.
    [[nodiscard]] static bool IsRetentionEventAvailable(const std::string& eventName);
    static void SaveRetentionEvent(const std::string& eventName);
};

} // namespace brisklane::platform
