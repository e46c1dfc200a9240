#pragma once

#include "base/OrderedMap.h"

#include <string>

namespace brisklane::platform {

/// The analytics events that all our games share. Each carries the current session's id. Any thread may send.
class CommonEvents {
public:
    enum class LevelResult { Complete, Fail, Exit, Reload, Skip };
    enum class UnlockType { Free, InApp, Ads, Progress, Roulette, DailyGift, Other };
    using Text = const std::string&;
    using Parameters = OrderedMap<std::string, std::string>;

    static void SendAdRequest(Text serviceName, Text adModule, Text adIdentifier);
    static void SendAdRespond(Text serviceName, Text adModule, int delay, Text responseResultType,
                              Text errorDescription, Text adIdentifier);
    static void SendImpressionData(Text serviceName, Text impressionJsonData, Text adIdentifier, float revenue);
    static void SendAdShow(Text serviceName, Text adModule, Text responseResultType, int delay, Text errorDescription,
                           Text adIdentifier, Text placement);
    static void SendAdClick(Text serviceName, Text adModule, Text adIdentifier, Text placement);
    static void SendAdExpire(Text serviceName, Text adModule, int delay, Text adIdentifier);
    static void SendAdVideoReward(Text adPlacement, Text rewardName);
    static void SendAdAvailabilityCheck(Text serviceName, Text adModule, bool adAvailabilityStatus, Text adPlacement);

    /// Begins a session with a new id.
    static void SendSessionStart();
    static void SendSessionFinish(int sessionLengthInSeconds);

    /// An optional parameter that repeats one of the event's own raises `ArgumentError`.
    static void SendLevelStart(int levelNumber, int attempt, Text levelId = {},
                               const Parameters& optionalParameters = {});
    static void SendLevelFinish(int levelNumber, int levelTimeInSeconds, LevelResult levelResult, int attempt,
                                Text levelId = {}, const Parameters& optionalParameters = {});
    static void SendSubLevelStart(int levelNumber, int subLevelNumber);
    static void SendSubLevelFinish(int levelNumber, int subLevelNumber, int matchTimeInSeconds,
                                   LevelResult matchResult);

    /// @deprecated Use SendSubLevelStart instead
    static void SendMatchStart(int levelNumber, int matchNumber);
    /// @deprecated Use SendSubLevelFinish instead
    static void SendMatchFinish(int levelNumber, int matchNumber, int matchTimeInSeconds, LevelResult matchResult);
    /// @deprecated
    static void SendUnlockContent(int levelNumber, UnlockType unlockType, Text contentCategory, Text contentName);
};

} // namespace brisklane::platform
