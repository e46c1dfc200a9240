/*
 * Builds the game's standard analytics events and sends them through the analytics manager. Each
 * public method turns its arguments into text parameters and, with few exceptions in form, goes
 * through one of the helpers above it, which compose ad event names or add optional level
 * parameters. The events share one session id, which SendSessionStart sets and Session reads under
 * a lock. Start a session before sending others, since until then the id is empty.
 */
#include "platform/analytics/CommonEvents.h"

#include "base/DateTime.h"
#include "base/Global.h"
#include "base/Text.h"
#include "platform/analytics/AnalyticsManager.h"

namespace brisklane::platform {
namespace {

using Parameters = CommonEvents::Parameters;
using std::to_string;

// One instance serves the whole process. The mutex guards the id, because a session may start on
// one thread while another sends an event.
struct CurrentSession {
    std::mutex mutex;
    std::string sessionId;
};

// Returns a copy of the id made under the lock. It takes the mutex itself, so a caller must not
// already hold it.
Parameters::value_type Session() {
    auto& session = Global<CurrentSession>();
    const std::scoped_lock lock(session.mutex);
    return {"session_id", session.sessionId};
}

void Send(const std::string& eventName, const Parameters& parameters) {
    AnalyticsManager::Instance()->SendEvent(eventName, parameters);
}

// The three parts are joined by underscores: service "ads", module "banner" and "request" give
// "ads_banner_request". The first two become part of the event name, so changing them at a call
// site creates a different event.
void SendAdEvent(std::string_view serviceName, std::string_view adModule, std::string_view what,
                 const Parameters& parameters) {
    Send(fmt::format("{}_{}_{}", serviceName, adModule, what), parameters);
}

// Takes its parameters by value so that it can add to them. An empty level id is left out entirely
// rather than sent as empty text.
void SendLevelEvent(const std::string& eventName, Parameters parameters, const std::string& levelId,
                    const Parameters& optionalParameters) {
    if (!levelId.empty())
        parameters["level_id"] = levelId;
    for (const auto& [key, value] : optionalParameters) {
        // An optional parameter may not replace a standard one: passing "attempt" with a level
        // start raises an error, and the event is not sent. "level_id" clashes only when a level
        // id was given; with an empty one the caller may supply it here.
        if (parameters.Contains(key))
            throw ArgumentError("An item with the same key has already been added. Key: " + key);
        parameters[key] = value;
    }
    Send(eventName, parameters);
}

} // namespace

void CommonEvents::SendAdRequest(Text serviceName, Text adModule, Text adIdentifier) {
    SendAdEvent(serviceName, adModule, "request", {{"unit_id", adIdentifier}, Session()});
}

// The error description is sent even when it is empty, so the set of parameters stays the same for
// success and failure.
void CommonEvents::SendAdRespond(Text serviceName, Text adModule, int delay, Text responseResultType,
                                 Text errorDescription, Text adIdentifier) {
    SendAdEvent(serviceName, adModule, "answer",
                {{"delay", to_string(delay)},
                 {"unit_id", adIdentifier},
                 {"status", responseResultType},
                 {"error_description", errorDescription},
                 Session()});
}

// Does not use SendAdEvent, as its name has another pattern: service "ads" gives
// "af_ads_ilrd_revenue". Fixed notation with 17 decimals keeps tiny revenues free of an exponent;
// 0.25 is sent as 0.25 followed by 15 zeros.
void CommonEvents::SendImpressionData(Text serviceName, Text impressionJsonData, Text adIdentifier, float revenue) {
    Send(fmt::format("af_{}_ilrd_revenue", serviceName), {{"unit_id", adIdentifier},
                                                          {"af_revenue", fmt::format("{:.17f}", revenue)},
                                                          {"impression_json_data", impressionJsonData},
                                                          Session()});
}

void CommonEvents::SendAdShow(Text serviceName, Text adModule, Text responseResultType, int delay,
                              Text errorDescription, Text adIdentifier, Text placement) {
    SendAdEvent(serviceName, adModule, "show",
                {{"delay", to_string(delay)},
                 {"placement", placement},
                 {"unit_id", adIdentifier},
                 {"status", responseResultType},
                 {"error_description", errorDescription},
                 Session()});
}

void CommonEvents::SendAdClick(Text serviceName, Text adModule, Text adIdentifier, Text placement) {
    SendAdEvent(serviceName, adModule, "click", {{"placement", placement}, {"unit_id", adIdentifier}, Session()});
}

void CommonEvents::SendAdExpire(Text serviceName, Text adModule, int delay, Text adIdentifier) {
    SendAdEvent(serviceName, adModule, "expire", {{"unit_id", adIdentifier}, {"delay", to_string(delay)}, Session()});
}

// The event name is fixed here, whichever service showed the video.
void CommonEvents::SendAdVideoReward(Text adPlacement, Text rewardName) {
    Send("af_mopub_video_reward", {{"placement", adPlacement}, {"reward", rewardName}, Session()});
}

// The status is sent as the text "True" or "False", with a capital letter.
void CommonEvents::SendAdAvailabilityCheck(Text serviceName, Text adModule, bool adAvailabilityStatus,
                                           Text adPlacement) {
    SendAdEvent(
        serviceName, adModule, "availability_check",
        {{"ad_availability_status", adAvailabilityStatus ? "True" : "False"}, Session(), {"placement", adPlacement}});
}

// Must come before the events that are to count towards the session. Each call replaces the id, so
// a second start begins a new session even if the first was not finished.
void CommonEvents::SendSessionStart() {
    // Dividing by 1000.0 and not 1000 makes this a floating-point division, so the id below can
    // keep fractions of a millisecond.
    constexpr double TicksPerMillisecond = TimeSpan::TicksPerSecond / 1000.0;
    {
        // The block releases the lock before the event is built. Session locks the same mutex,
        // which is not recursive, so holding on to it would block this thread on itself.
        auto& session = Global<CurrentSession>();
        const std::scoped_lock lock(session.mutex);
        session.sessionId = fmt::format("{:.17f}", static_cast<double>(DateTime::Now().Ticks()) / TicksPerMillisecond);
    }
    Send("session_start", {Session()});
}

// The id is not cleared, so events sent after this one still carry it until the next start. The
// length comes from the caller and is not measured here.
void CommonEvents::SendSessionFinish(int sessionLengthInSeconds) {
    Send("session_finish", {{"time", to_string(sessionLengthInSeconds)}, Session()});
}

void CommonEvents::SendLevelStart(int levelNumber, int attempt, Text levelId, const Parameters& optionalParameters) {
    SendLevelEvent("level_start",
                   {{"level_number", to_string(levelNumber)}, {"attempt", to_string(attempt)}, Session()}, levelId,
                   optionalParameters);
}

// The result is sent as its enumerator's name, so renaming an enumerator changes the reported
// value.
void CommonEvents::SendLevelFinish(int levelNumber, int levelTimeInSeconds, LevelResult levelResult, int attempt,
                                   Text levelId, const Parameters& optionalParameters) {
    SendLevelEvent("level_finish",
                   {{"level_number", to_string(levelNumber)},
                    {"time", to_string(levelTimeInSeconds)},
                    {"status", EnumName(levelResult)},
                    {"attempt", to_string(attempt)},
                    Session()},
                   levelId, optionalParameters);
}

void CommonEvents::SendSubLevelStart(int levelNumber, int subLevelNumber) {
    Send("sublevel_start",
         {{"level_number", to_string(levelNumber)}, {"sublevel_number", to_string(subLevelNumber)}, Session()});
}

void CommonEvents::SendSubLevelFinish(int levelNumber, int subLevelNumber, int matchTimeInSeconds,
                                      LevelResult matchResult) {
    Send("sublevel_finish", {{"sublevel_number", to_string(subLevelNumber)},
                             {"time", to_string(matchTimeInSeconds)},
                             {"status", EnumName(matchResult)},
                             {"level_number", to_string(levelNumber)},
                             Session()});
}

// Matches have no events of their own: match 2 of level 5 is reported as "sublevel_start" with
// level_number 5 and sublevel_number 2.
void CommonEvents::SendMatchStart(int levelNumber, int matchNumber) {
    SendSubLevelStart(levelNumber, matchNumber);
}

void CommonEvents::SendMatchFinish(int levelNumber, int matchNumber, int matchTimeInSeconds, LevelResult matchResult) {
    SendSubLevelFinish(levelNumber, matchNumber, matchTimeInSeconds, matchResult);
}

// As with level results, the unlock type is reported by its enumerator's name, while category and
// name are passed on as given.
void CommonEvents::SendUnlockContent(int levelNumber, UnlockType unlockType, Text contentCategory, Text contentName) {
    Send("unlock_content", {{"level_number", to_string(levelNumber)},
                            {"unlock_type", EnumName(unlockType)},
                            {"category", contentCategory},
                            {"name", contentName},
                            Session()});
}

} // namespace brisklane::platform
