/*
 * Shows the A/B flow from end to end: a component hands a record with built-in defaults to the
 * service, which fills it in place and then calls back to log it. The event logger beside it is
 * independent of that flow and just formats events as text.
 */
#include "platform/abtest/AbTestDemo.h"

#include "base/Text.h"
#include "platform/abtest/AbTestService.h"

namespace brisklane::platform::abtest::demo {

void GameTestData::Describe(TypeBuilder<GameTestData>& type) {
    // These strings are the JSON keys matched against the server's data, so they must stay as they
    // are when a member is renamed. The last three already differ from their members' names.
    type.Field("MinLevelForInterstitialShowing", &GameTestData::minLevelForInterstitialShowing)
        .Field("MatchesBetweenInterstitials", &GameTestData::matchesBetweenInterstitials)
        .Field("DelayBetweenInterstitials", &GameTestData::delayBetweenInterstitials)
        .Field("MinLevelForBannerShowing", &GameTestData::minLevelForBannerShowing)
        .Field("isNeedShowInterstitialAfterResult", &GameTestData::allowsInterstitialAfterResult)
        .Field("isNeedShowInterstitialAfterBackground", &GameTestData::allowsInterstitialAfterBackground)
        .Field("isNeedShowInactivityInterstitial", &GameTestData::allowsInactivityInterstitial);
}

std::string GameTestData::ToString() const {
    return Format("MinLevelForInterstitialShowing = {0}\n"
                  "MatchesBetweenInterstitials = {1}\n"
                  "DelayBetweenInterstitials = {2}\n"
                  "MinLevelForBannerShowing = {3}\n"
                  "AllowsInterstitialAfterResult = {4}\n"
                  "AllowsInterstitialAfterBackground = {5}\n"
                  "AllowsInactivityInterstitial = {6}",
                  minLevelForInterstitialShowing, matchesBetweenInterstitials, delayBetweenInterstitials,
                  minLevelForBannerShowing, allowsInterstitialAfterResult, allowsInterstitialAfterBackground,
                  allowsInactivityInterstitial);
}

void AnalyticsService::SendEvent(const std::string& eventName, const core::EventParameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters)
        pairs.push_back(fmt::format("{} = '{}'", key, value));
    // An event "start" with level 3 is logged as "log event 'start' (level = '3')"; without
    // parameters the brackets are left out.
    Log::Info(pairs.empty() ? fmt::format("log event '{}'", eventName)
                            : fmt::format("log event '{}' ({})", eventName, fmt::join(pairs, ", ")));
}

void DemoController::OnCreate() {
    const auto data = std::make_shared<GameTestData>();
    const auto settings = std::make_shared<AbTestServiceSettings>();
    settings->projectName = "test";
    // The settings and the callback below share this one record, which is how the callback sees
    // the values that the service wrote.
    settings->SetTestData(data);
    // Captured by value, the pointer keeps the record alive after this method returns. If the
    // request fails, the callback still runs and logs the defaults, such as 4 for the first value.
    AbTestService::Instance().Initialize(settings, [data] { Log::Info(data->ToString()); });
}

} // namespace brisklane::platform::abtest::demo
