/*
 * Checks analytics and attribution at their outer edge: the event texts that arrive on the Java
 * side, the tracking requests the server receives and the store links that are opened. Tests that
 * need a session call StartSession, which runs the whole start-up queue and then clears the
 * recorded events, so their expectations begin after start-up. Server answers and phone state that
 * influence start-up have to be set before that call. The attribution tests at the end drive the
 * tracker or its manager directly, without the queue.
 */
#include "base/Clock.h"
#include "platform/analytics/CommonEvents.h"
#include "platform/analytics/CommonGameAnalyticsTracker.h"
#include "platform/attribution/AppsFlyerCrossPromoTracker.h"
#include "platform/privacy/PrivacyPrefs.h"
#include "tests/platform/StartUpTest.h"

namespace brisklane::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Backend = AppsFlyerAnalyticsServiceImplementor;

// The slash, ampersand and spaces in these values are there to show whether they are escaped in a
// URL.
struct Promotion final : core::ICrossPromoAdData {
    std::string AppId() const override { return "app"; }
    std::string AppName() const override { return {}; }
    std::string StoreId() const override { return "com.a/b&c"; }
    std::string StoreUrl() const override { return {}; }
    std::string DeepLink() const override { return {}; }
    std::string PortraitAdUrl() const override { return {}; }
    std::string LandscapeAdUrl() const override { return {}; }
    std::string CampaignName() const override { return "Sun & fun"; }
    std::string CampainId() const override { return "7"; }
    std::string ClickLookbackPeriod() const override { return "7d"; }
    std::string ViewthroughLookbackPeriod() const override { return {}; }
    std::string MediaSource() const override { return "source"; }
    std::string PortraitContentName() const override { return {}; }
    std::string PromotionId() const override { return {}; }
    std::string PromotionName() const override { return "promo"; }
    std::string LandscapeContentName() const override { return {}; }
    std::string CurrentAppId() const override { return "us"; }
};

class AnalyticsTest : public tests::StartUpTest {
protected:
    /// Starts up, and gives the first session's parameter.
    std::string StartSession() {
        // Has to be set before the queue starts, so that start-up finds the privacy popups already
        // dealt with.
        PrivacyPrefs::WasPrivacyPopupsShown.Set(true);
        StartQueue();
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(Completes());
        const std::string start = java->AnalyticsEvents().at(0);
        java->Clear();
        // Takes everything from session_id to the end of the text, which works because the
        // parameter comes last in the first event. Tests append the result to the events they
        // expect.
        return start.substr(start.find("session_id="));
    }

    AppsFlyerCrossPromoTracker tracker;
};

TEST_F(AnalyticsTest, CommonEventsArriveInOrderWithTheirParameters) {
    using enum CommonEvents::LevelResult;
    const std::string session = StartSession();
    CommonEvents::SendLevelStart(3, 0);
    CommonEvents::SendLevelFinish(3, 41, Fail, 1, "forest", {{"iron", "Classic"}});
    // The level comes first in the call but is sent after the sublevel's own values: 2 and 1
    // arrive as level_number=2 and sublevel_number=1.
    CommonEvents::SendMatchFinish(2, 1, 12, Complete);
    CommonEvents::SendAdShow("net", "video", "Success", 5, "", "unit", "Default");
    CommonEvents::SendImpressionData("net", "{}", "unit", 0.5f);
    CommonEvents::SendAdAvailabilityCheck("net", "banner", true, "Default");
    // Attempt is already set by the event itself, and a repeated name is refused. Nothing is sent,
    // as the exact list below has no seventh event.
    EXPECT_THROW(CommonEvents::SendLevelStart(3, 0, "", {{"attempt", "2"}}), ArgumentError);

    EXPECT_THAT(
        java->AnalyticsEvents(),
        ElementsAre(
            "level_start level_number=3 attempt=0 " + session,
            "level_finish level_number=3 time=41 status=Fail attempt=1 " + session + " level_id=forest iron=Classic",
            "sublevel_finish sublevel_number=1 time=12 status=Complete level_number=2 " + session,
            "net_video_show delay=5 placement=Default unit_id=unit status=Success error_description= " + session,
            "af_net_ilrd_revenue unit_id=unit af_revenue=0.50000000000000000 impression_json_data={} " + session,
            "net_banner_availability_check ad_availability_status=True " + session + " placement=Default"));
}

TEST_F(AnalyticsTest, EventsUnderWayAreDeliveredBeforeTheRunEnds) {
    StartSession();
    for (int level = 0; level < 300; ++level)
        CommonEvents::SendSubLevelStart(level, 0);
    // There is no step between sending and stopping, so the stop itself has to deliver what is
    // still waiting, down to level 299 and in order.
    StopRuntime();
    const auto events = java->AnalyticsEvents();
    ASSERT_EQ(events.size(), 300U);
    EXPECT_THAT(events.back(), StartsWith("sublevel_start level_number=299 "));
}

TEST_F(AnalyticsTest, ASessionEndsInTheBackgroundAndANewOneBeginsOnReturn) {
    const std::string first = StartSession();
    // Fractions are cut off, not rounded: 90.2 is reported as 90 and 5.5 as 5. Pausing ends the
    // session and returning opens another, so two rounds give four events.
    for (const double seconds : {90.2, 5.5}) {
        Clock::Advance(seconds);
        Application::SetPaused(true);
        Step();
        Application::SetPaused(false);
        Step();
    }
    const auto events = java->AnalyticsEvents();
    ASSERT_THAT(events, ElementsAre("session_finish time=90 " + first, StartsWith("session_start"),
                                    StartsWith("session_finish time=5 "), StartsWith("session_start")));
    EXPECT_FALSE(events[1].ends_with(first));
}

TEST_F(AnalyticsTest, SamplingDropsOnlyTheListedEvents) {
    // Scripted before StartSession, because the manifest is fetched during start-up.
    server.Script("/ab", {.body = R"({"sampling": {"percent": 100, "blocklist": ["level_start"]}})"});
    StartSession();
    CommonEvents::SendLevelStart(1, 0);
    core::Services::AnalyticsManager()->SendEvent<Backend>("level_start");
    // Names are compared whole, so an entry for level_start does not hold back level_start_2.
    core::Services::AnalyticsManager()->SendEvent<Backend>("level_start_2");
    EXPECT_THAT(java->AnalyticsEvents(), ElementsAre("level_start_2"));
}

TEST_F(AnalyticsTest, RetentionFallsOnTheNextTwoCalendarDaysOnceEach) {
    StartSession();
    EXPECT_NE(CommonGameAnalyticsTracker::FirstLaunchDate(), DateTime());
    // 47 hours after today's midnight is 23:00 tomorrow. That is more than 23 hours ahead at any
    // time of day, so the first advance below moves the clock forward.
    const DateTime lateEvening = DateTime::Now().Date() + TimeSpan::FromSeconds(47 * 3600);
    CommonGameAnalyticsTracker::SetFirstLaunchDate(lateEvening);

    // Hours count from 23:00. Two hours later it is 01:00 on the next date, yet nothing is sent,
    // so a new date alone is not enough; at 03:06 retention_1 goes out, and at 04:00 it is not
    // repeated. The next midnight has just passed at 25.1 hours, which gives retention_2, and on
    // the third day, at 49.1, nothing follows.
    for (const auto& [hours, event] :
         {std::pair{2.0, ""}, {4.1, "retention_1"}, {5, ""}, {25.1, "retention_2"}, {49.1, ""}}) {
        Clock::Advance((lateEvening - DateTime::Now()).TotalSeconds() + hours * 3600);
        java->Clear();
        CommonGameAnalyticsTracker::TrySendRetentionEvent();
        EXPECT_EQ(fmt::to_string(fmt::join(java->AnalyticsEvents(), ",")), event) << hours;
    }
}

TEST_F(AnalyticsTest, AttributionCountsAsStartedEvenWhenItsSdkFails) {
    // Set before start-up, which must neither report the failed start nor leave the service
    // unregistered.
    phone->attribution.startStatus = 2;
    StartSession();
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_TRUE(core::Services::AnalyticsManager()->GetService<Backend>());
}

TEST_F(AnalyticsTest, WithoutAConsentDecisionAttributionQuitsAndNeverStarts) {
    QvAppsFlyerManager::Initialize();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_THAT(log.Lines(LogLevel::Error), ElementsAre("You should call SetUserConsent method before Initialize!"));

    for (const bool consent : {false, true})
        Backend({}).SetUserConsent(consent);
    // Consent is passed on both times, but it comes after the refused attempt: a second Initialize
    // in the same run still does not reach the Java side.
    QvAppsFlyerManager::Initialize();
    EXPECT_THAT(java->Of("QvAppsFlyerSetUserConsent"), ElementsAre(ElementsAre(false), ElementsAre(true)));
    EXPECT_THAT(java->Of("QvAppsFlyerInit"), IsEmpty());
}

TEST_F(AnalyticsTest, TheTrackerPassesOnOnlyTheFirstConversionReport) {
    int conversions = 0;
    tracker.OnConversionDataReceived.Subscribe([&] { ++conversions; });
    // Consent has to come first, or Initialize would ask the application to quit.
    QvAppsFlyerManager::SetUserConsent(true);
    tracker.Initialize();
    Step();
    EXPECT_EQ(tracker.CampaignName(), "CommonxPromo");
    phone->attribution.SetCampaign("Spring");
    Step();
    EXPECT_EQ(tracker.CampaignName(), "Spring");
    // The campaign name has moved on to Spring by now, but the subscriber has been called just
    // once.
    EXPECT_EQ(conversions, 1);
}

TEST_F(AnalyticsTest, PromotionsAreTrackedWithEscapedValues) {
    phone->device.SetAdvertisingIdentifier("ad-id");
    tracker.TrackImpression(Promotion(), "Default", "1.0");
    tracker.TrackClickAndOpenStore(Promotion(), "Default", "1.0");
    tracker.TrackAdShow("shown", "ok", Promotion(), "");
    tracker.TrackAdShow("closed", "ok", Promotion(), "1");
    // Requests and the store link are not complete when the calls return, so time has to pass
    // before they are checked.
    StepSeconds(0.5);

    // Spaces become %20 and not a plus sign, and the slash in the store id becomes %2F, so it
    // cannot split the path. Click and impression share this text and differ only in the path
    // before it.
    const std::string target = "/com.a%2Fb%26c?pid=source&c=Sun%20%26%20fun&af_c_id=7&af_ad=promo&af_siteid=us"
                               "&af_sub1=1.0&af_sub2=Default&af_sub5=us&af_click_lookback=7d&advertising_id=ad-id";
    EXPECT_EQ(server.Requests("/impression").at(0).target, "/impression" + target);
    EXPECT_EQ(server.Requests("/click").at(0).target, "/click" + target);
    EXPECT_THAT(openedUrls, ElementsAre("market://details?id=com.a%2Fb%26c"));
    const std::string shared = " pid=af_cross_promotion status=ok ad=promo advertising_id=ad-id appname=app";
    EXPECT_THAT(java->AnalyticsEvents(), ElementsAre("shown" + shared, "closed" + shared + " is_watched=1"));
}

TEST_F(AnalyticsTest, WithoutAnIdentifierTheStoreOpensUntracked) {
    phone->device.SetAdvertisingIdentifier("");
    tracker.TrackImpression(Promotion(), "Default", "1.0");
    tracker.TrackClickAndOpenStore(Promotion(), "Default", "1.0");
    StepSeconds(0.5);
    // Only the click opens the store. It must do so even though neither call can be tracked.
    EXPECT_EQ(openedUrls.size(), 1U);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(AnalyticsTest, ATrackingRequestReportsWhetherItWasAnswered200) {
    std::vector<bool> results;
    const auto track = [&] {
        QvAppsFlyerManager::TrackCrossPromoClick("id", {}, [&](bool success) { results.push_back(success); });
        StepSeconds(0.5);
    };
    track();
    // A script covers paths that begin with its own, so this one reaches the click request as
    // well.
    server.Script("/", {.status = 500});
    track();
    phone->network.SetOnline(false);
    track();
    EXPECT_THAT(results, ElementsAre(true, false, false));
}

} // namespace
} // namespace brisklane::platform
