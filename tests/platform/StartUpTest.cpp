/*
 * Runs the start-up queue against servers that answer, refuse, stay silent, send garbage, fail or
 * are out of reach, and checks what the game has to work with afterwards. One parameterised test
 * crosses these conditions with both consent answers and repeats its checks after a restart. The
 * other tests bound the time that start-up may take, follow the country lookup over several runs
 * and run the queue on the real clock. Scripts, preferences and the base URL are set before
 * StartQueue, because the queue meets them as it runs.
 */
#include "tests/platform/StartUpTest.h"

#include "base/Clock.h"
#include "platform/abtest/AbTestService.h"
#include "platform/http/OnlineServiceSettings.h"
#include "platform/privacy/PrivacyPrefs.h"

namespace brisklane::platform {
namespace {

using core::Services::StatisticsManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using tests::StartUpTest;

enum class Servers { Answering, Refusing, Silent, Garbage, Failing, Offline };

class AnyServersTest : public StartUpTest, public testing::WithParamInterface<std::tuple<Servers, bool>> {
protected:
    // Answering has no branch here and keeps the server's usual replies. Call this again after
    // each Restart, since that attaches a new phone and points the base URL back at the server.
    void Arrange(Servers servers) {
        if (servers == Servers::Refusing)
            OnlineServiceSettings::Instance().baseUrl = tools::ServicesServer::RefusingUrl;
        if (servers == Servers::Garbage)
            server.Script("/", {.body = "<html>Welcome to the airport's network</html>"});
        if (servers == Servers::Failing)
            server.Script("/", {.status = 503});
        if (servers == Servers::Silent) {
            server.Silence("/");
            DoNotWaitForRequests();
        }
        phone->network.SetOnline(servers != Servers::Offline);
    }
};

TEST_P(AnyServersTest, TheQueueCompletesOnAFirstRunAndARestart) {
    const auto [servers, consents] = GetParam();
    // Both starts are held to the same expectations. The init-captures give the lambda plain
    // variables of its own in place of the structured bindings.
    const auto expectStarted = [&, consents = consents, isAnswering = servers == Servers::Answering] {
        // Exactly one call is expected after the restart too, because Restart replaces the log and
        // with it the call of the first start.
        EXPECT_THAT(java->Of("QvAppsFlyerSetUserConsent"), ElementsAre(ElementsAre(consents)));
        EXPECT_TRUE(Application::IsAnalyticsEnabled());
        EXPECT_THAT(java->AnalyticsEvents(), testing::Contains(StartsWith("session_start")));
        EXPECT_TRUE(core::Services::PrivacyManager() && core::Services::SystemPopupService());
        EXPECT_TRUE(core::Services::AbTestService()->GetTestData<abtest::demo::GameTestData>());
        EXPECT_EQ(StatisticsManager()->CountryCode(), isAnswering ? "DE" : "");
        // A bad server may cost the country lookup and nothing else, so a single warning is the
        // whole list. StartQueue clears the list, so the second start does not add to the first
        // one's.
        EXPECT_EQ(reports, isAnswering ? std::vector<std::string>() : std::vector<std::string>{"GeoService Warning"});
        EXPECT_EQ(PrivacyPrefs::WasIdfaSavedOnServer.Get(), isAnswering);
    };

    Arrange(servers);
    // Analytics has to be off beforehand, or the later check that it is on would prove nothing.
    EXPECT_FALSE(Application::IsAnalyticsEnabled());
    RunFirstStart(consents ? "ACCEPT" : "Deny");
    expectStarted();

    Restart();
    Arrange(servers);
    StartQueue();
    // No button is pressed in the second run, so a queue that waited for an answer would use up
    // the six seconds and end the test here.
    ASSERT_TRUE(Completes(6));
    expectStarted();
    EXPECT_THAT(java->Of("QvActivityShowPopup"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(StartUp, AnyServersTest,
                         testing::Combine(testing::ValuesIn(EnumValues<Servers>()), testing::Bool()),
                         [](const auto& test) {
                             // The pair (Offline, false) gives the name "OfflineDenied".
                             return EnumName(std::get<0>(test.param)) + (std::get<1>(test.param) ? "Given" : "Denied");
                         });

TEST_F(StartUpTest, WithNothingListeningAndConsentStoredItTakesUnderHalfASecond) {
    OnlineServiceSettings::Instance().baseUrl = tools::ServicesServer::RefusingUrl;
    PrivacyPrefs::WasPrivacyPopupsShown.Set(true);
    PrivacyPrefs::UserId.Set("user");
    StartQueue();
    EXPECT_TRUE(Completes(0.45));
}

TEST_F(StartUpTest, ASilentServerHoldsTheCountryLookupForAtMostThreeSeconds) {
    server.Silence("/geo");
    DoNotWaitForRequests();
    PrivacyPrefs::WasPrivacyPopupsShown.Set(true);
    StartQueue();
    // The wait ends with the first report, whether or not the queue has completed by then.
    EXPECT_TRUE(StepUntil([&] { return !reports.empty(); }, 3));
}

TEST_F(StartUpTest, TheCountryIsAskedUntilItIsKnown) {
    PrivacyPrefs::WasPrivacyPopupsShown.Set(true);
    // Four starts make three requests. NOT_FOUND is a valid answer without a country, so nothing
    // is reported and the next start asks again. SUCCESS without a place warns and leaves no geo
    // service. The third answer brings FR, which is kept, so the last body is never fetched.
    for (const auto& [body, warns] : {std::pair{R"({"status": "NOT_FOUND"})", false},
                                      {R"({"status": "SUCCESS"})", true},
                                      {R"({"status": 1, "place": {"address": {"country_code": "FR"}}})", false},
                                      {"never asked", false}}) {
        server.Script("/geo", {.body = body});
        RunLaterStart();
        EXPECT_EQ(!reports.empty(), warns) << body;
        EXPECT_EQ(core::Services::GetService<core::IGeoService>() == nullptr, warns) << body;
    }
    EXPECT_EQ(StatisticsManager()->CountryCode(), "FR");
    EXPECT_EQ(server.Requests("/geo").size(), 3U);
}

// On the real clock the phone answers while frames run, which is what the thread sanitizer needs to see.
TEST_F(StartUpTest, TheQueueCompletesWhileThePhoneAnswersConcurrently) {
    Clock::UseReal();
    StartQueue();
    // Visibility and reachability flip with every frame, the latter between 1 and 2. The result of
    // Press is ignored, since the button may not be there yet.
    for (bool isPaused = false; !isComplete; isPaused = !isPaused) {
        Step();
        phone->activity.Press("ACCEPT");
        phone->activity.SetVisible(isPaused);
        phone->network.SetReachability(NetworkReachability(1 + isPaused));
        std::this_thread::yield();
    }
    EXPECT_TRUE(core::Services::AbTestService());
}

} // namespace
} // namespace brisklane::platform
