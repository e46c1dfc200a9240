/*
 * Follows the mediation from its settings through the Java bridge and back. Tests set up the
 * phone, the scripted server or the remote keys first, run the queue or start the bridge directly,
 * and then look at three things: the Java calls that went out, the answers given to requests and
 * the analytics events. The key and rule records are shared with the running services, so values
 * from the server show up in the test's own copies of the pointers.
 */
#include "tests/ads/AdsTest.h"

#include "platform/http/OnlineServiceSettings.h"

namespace brisklane::tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char JavaClassName[] = "com.quorvex.QvMoPubManager.QvMoPubManager";

using MediationTest = AdsTest;

TEST_F(MediationTest, QueueCompletesOnceThoughTheConsentChangesLater) {
    Start();
    EXPECT_EQ(QvMoPubManager::CurrentConsentStatus(), MoPubConsentStatus::StatusConsented);
    int reports = 0;
    // Index 0 is the mediation, which `Start` put at the front. The subscription comes after the
    // queue has completed, so it counts just a second report, which a change of consent must not
    // cause.
    settings->adServices[0]->OnServiceInitialized.Subscribe([&](auto&, auto) { ++reports; });
    QvMoPubManager::SetUserConsent(false);
    StepSeconds(1);
    EXPECT_EQ(QvMoPubManager::CurrentConsentStatus(), MoPubConsentStatus::StatusDenied);
    EXPECT_EQ(std::tuple(completions, failures, reports), std::tuple(1, 0, 0));
}

TEST_F(MediationTest, QueueCompletesWithoutTheServer) {
    // A server that refuses the connection must not hold up the start: the queue completes and no
    // failure is counted.
    platform::OnlineServiceSettings::Instance().baseUrl = tools::ServicesServer::RefusingUrl;
    Start();
    EXPECT_EQ(std::tuple(completions, failures), std::tuple(1, 0));
}

TEST_F(MediationTest, FailingStartStopsTheQueue) {
    phone->mediation.startResult = SdkResult::NoInternet;
    Start();
    EXPECT_EQ(std::tuple(completions, failures), std::tuple(0, 1));
}

TEST_F(MediationTest, StartWithoutConsentQuits) {
    // `Start` is left out, so nobody has given consent yet. The call must log the message, ask the
    // application to quit and never reach the Java side.
    QvMoPubManager::Initialize();
    EXPECT_TRUE(log.Contains("You should call SetUserConsent method before Initialize!"));
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_THAT(java->Of("QvMoPubManagerInit"), testing::IsEmpty());
}

TEST_F(MediationTest, StartSendsTheAssetWithTheKeysThatArrivedAfterConstruction) {
    WriteContent("QvMoPubSettings.json", R"({
        "moduleInfos": [{"module": "Banner", "moduleId": "b"}, {"module": "None"}],
        "bannerSettings": {"sizeType": "BaneerType_Custom", "position": "TopRight", "customBannerSize": [320.9, 50.5]},
        "isTestModeActive": true, "moPubAdapterTypes": 1547,
        "adColonyMoPubAdapter": {"appId": "local", "allZoneIds": ["z"]},
        "adMobMoPubAdapter": {"applicationId": "local", "npa": true},
        "mintegralMoPubAdapter": {"appId": "local", "appKey": "local"}})");
    // The record is read from the asset before the remote keys are set below. The values that are
    // sent must still be the remote ones, so the keys have to be merged in when the bridge starts.
    MoPubSettings record = QvMoPubSettings::GetMoPubSettings();
    EXPECT_THROW(MoPubAdvertisingServiceImplementor{record}, NotSupportedError);

    keys->moPubBannerModuleId = "remote";
    keys->adColonyMoPubAdapterAllZoneIds = {{"a", "b\"c"}};
    keys->mintegralMoPubAdapterAppKey = "remote";
    QvMoPubSettings::SetAbTestKeysData(keys);
    QvMoPubManager::SetUserConsent(true);
    QvMoPubManager::Initialize(record);

    JavaArguments sent = java->Of("QvMoPubManagerInit").at(0);
    ASSERT_EQ(sent.size(), 13);
    // The adapters travel as JSON text, so they are taken out and compared as parsed values, where
    // spacing does not matter. The null left behind matches the null in the expected list. The
    // last two of the 13 arguments are not compared.
    const JsonValue adapters = JsonValue::Parse(std::exchange(sent[3], nullptr).As<std::string>());
    sent.resize(11);
    using Texts = std::vector<std::string>;
    // The remote banner id replaces "b", and the module without an id is sent as an empty text.
    // The custom size 320.9 by 50.5 goes out as 320 and 50: fractions are cut off, not rounded.
    EXPECT_EQ(sent, (JavaArguments{std::vector{4, 0}, Texts{"remote", ""},
                                   Texts{"com.mopub.mobileads.PangolinAudienceAdAdapterConfiguration"}, nullptr, 4, 3,
                                   320, 50, 1, int{IsDebugBuild}, 0}));
    // Of the five selected networks, two have no banners.
    EXPECT_EQ(adapters.ToString(), JsonValue::Parse(R"({
        "com.mopub.mobileads.AdColonyAdapterConfiguration": {"appId": "local", "allZoneIds": "[\"a\",\"b\\\"c\"]"},
        "com.mopub.mobileads.GooglePlayServicesAdapterConfiguration": {"appid": "local", "npa": "0"},
        "": {"appId": "local", "appKey": "remote"}})")
                                       .ToString());
}

TEST_F(MediationTest, RemoteConfigurationReachesTheRulesAndTheSdk) {
    server.Script("/ab", tools::ServedReply{.body = R"({"config": {"version": "1", "data": {
        "moPubBannerModuleId": "remote", "moPubInterstitialModuleId": "", "adColonyMoPubAdapterAllZoneIds": ["z"],
        "isNeedShowInterstitialAfterResult": true, "advertisingAvailabilityEventInfo": {"Interstitial": 1}}}})"});
    Start();
    // The ids stand in the order video, interstitial, banner. The server sent an empty
    // interstitial id and no video id, and both keep their placeholders; just the banner id is
    // replaced.
    EXPECT_EQ(java->Of("QvMoPubManagerInit").at(0)[1].As<std::vector<std::string>>(),
              (std::vector<std::string>{"placeholder-video-unit", "placeholder-interstitial-unit", "remote"}));
    EXPECT_EQ(keys->adColonyMoPubAdapterAllZoneIds, std::vector<std::string>{"z"});
    Load(Ad::Interstitial);
    // The event table from the server names just the interstitial, so this check sends no event
    // and the list below has a single entry. "AfterResult" is off by default and becomes available
    // through the server's rule.
    EXPECT_FALSE(IsAvailable(AdModule::RewardedVideo));
    EXPECT_TRUE(IsAvailable(AdModule::Interstitial, "AfterResult"));
    EXPECT_THAT(Events("availability"), ElementsAre(HasSubstr("mopub_interstitial")));
}

TEST_F(MediationTest, ReportsBecomeAnalyticsEvents) {
    keys->moPubRewardedVideoModuleId = "v";
    rules->advertisingAvailabilityEventInfo.clear();
    Start();
    // The banner's failed load and its expiry are reported too, but the expected list holds video
    // events alone: the banner's reports must not become events with this prefix.
    phone->mediation.Load(Ad::Banner, SdkResult::Error);
    phone->mediation.Expire(Ad::Banner);
    Load(Ad::Video);
    Request(AdModule::RewardedVideo, "result_iron");
    phone->mediation.Click(Ad::Video);
    phone->mediation.Expire(Ad::Video);
    Settle();
    EXPECT_THAT(
        Events("mopub_"),
        ElementsAre("mopub_video_request unit_id=v",
                    "mopub_video_answer delay=2 unit_id=v status=Success error_description=",
                    "mopub_video_show delay=7 placement=result_iron unit_id=v status=Success error_description=",
                    "mopub_video_click placement=result_iron unit_id=v", "mopub_video_expire unit_id=v delay=3600"));
}

TEST_F(MediationTest, RevenueIsTheFirstOfItsNameAtAnyDepth) {
    // The first match in reading order wins: in the second case the nested text " +15e-1 " gives
    // 1.5, and the outer 9 is ignored. Text may carry spaces, a plus sign and an exponent. "nan",
    // a missing name and broken JSON count as 0, but the event is still sent with the raw text.
    const std::vector<std::pair<std::string, float>> cases{
        {R"({"publisher_revenue": 0.25})", 0.25},
        {R"({"a": [{"publisher_revenue": " +15e-1 "}], "publisher_revenue": 9})", 1.5},
        {R"({"publisher_revenue": "nan"})", 0},
        {R"({"revenue": 3})", 0},
        {"<html>", 0},
    };
    Start();
    for (const auto& [json, revenue] : cases) {
        java->Clear();
        phone->mediation.ReportImpression(Ad::Banner, json);
        Settle();
        EXPECT_THAT(
            Events("af_mopub_ilrd_revenue"),
            ElementsAre(testing::EndsWith(fmt::format("af_revenue={:.17f} impression_json_data={}", revenue, json))));
    }
}

TEST_F(MediationTest, AdThatVanishesAtTheLastMomentIsAFailedShow) {
    Start();
    // The video counts as available until the manager marks an ad as showing. The manager's first
    // check therefore passes and a later one fails, which gives `Error` and not `NotAvailable`.
    // The manager must also drop its mark again, and no show call may reach Java.
    JavaVm::Define(JavaClassName, "QvMoPubManagerIsVideoAvailable",
                   [this] { return !manager->IsFullScreenAdShowing(); });
    Request(AdModule::RewardedVideo);
    EXPECT_EQ(results, Results{AdActionResultType::Error});
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
    EXPECT_THAT(java->Of("QvMoPubManagerShowVideo"), testing::IsEmpty());
}

} // namespace
} // namespace brisklane::tests
