/*
 * Follows the privacy flow from the first start to the deletion of personal data: the terms and
 * consent dialogs, the upload of answers and identifiers, and the status replies that can stop the
 * app. Progress is kept in saved preferences, so the tests compare those with the JSON bodies that
 * the server received. Most of the flow is driven by running a start queue and then calling
 * Resume(), which sends the app to the background and back to bring on its checks. After Restart()
 * the preferences are still there, and that is how a later start knows what happened before.
 */
#include "base/Files.h"
#include "engine/app/Preferences.h"
#include "platform/privacy/PrivacyPrefs.h"
#include "platform/privacy/QvEeaLocationManager.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "platform/privacy/QvPrivacySettings.h"
#include "tests/platform/StartUpTest.h"

namespace brisklane::platform {
namespace {

using namespace PrivacyPrefs;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto UserPath = "/privacy/api/user";

class PrivacyTest : public tests::StartUpTest {
protected:
    // Keeps only POSTs to exactly this path, so that an upload to /privacy/api/user/idfa does not
    // count as one to /privacy/api/user. The bodies come in order of arrival.
    std::vector<JsonValue> Uploads(const std::string& path) const {
        std::vector<JsonValue> bodies;
        for (const auto& request : server.Requests(path))
            if (request.method == "POST" && request.path == path)
                bodies.push_back(JsonValue::Parse(request.body));
        return bodies;
    }

    // The slash at the end matters: it scripts what lies below the user path, where the status is
    // asked for, and leaves the upload to the user path itself as it was.
    void AnswerStatus(std::string body) { server.Script(std::string(UserPath) + "/", {.body = std::move(body)}); }

    // Passes through the background, which brings on the identifier and status checks, and gives
    // their requests 0.2 s to finish.
    void Resume() {
        Application::SetPaused(true);
        Application::SetPaused(false);
        StepSeconds(0.2);
    }

    // Gives an empty title when no dialog is open, so a test can also check that there is none.
    std::string DialogTitle() const { return phone->activity.TopDialog().value_or(desktop::NativeDialog()).title; }
};

TEST_F(PrivacyTest, AnAnswerGivenOfflineIsSentWhenTheNetworkReturns) {
    phone->network.SetOnline(false);
    RunFirstStart("Deny");
    // Without a network the location is not asked for, and the player is still shown the consent
    // dialog and offered the privacy button.
    EXPECT_THAT(java->Of("QvEEALocationManagerRequestLocation"), IsEmpty());
    EXPECT_TRUE(QvPrivacyManager::Instance()->IsPrivacyButtonAvailable());

    phone->network.SetOnline(true);
    // The user id comes with the server's reply, so its appearance means that the upload has been
    // answered.
    ASSERT_TRUE(StepUntil([] { return !UserId.Get().empty(); }, 1));
    EXPECT_THAT(Uploads(UserPath), ElementsAre(JsonValue::Object{{"appId", QvPrivacySettings::AppId()},
                                                                 {"idfa", phone->device.AdvertisingIdentifier()},
                                                                 {"idfv", phone->device.Info().uniqueIdentifier},
                                                                 {"osType", "ANDROID"},
                                                                 {"targeting", false}}));
}

TEST_F(PrivacyTest, OutsideTheEeaThereIsNoDialogEvenOnALaterStartOffline) {
    phone->location.isInEea = false;
    StartQueue();
    ASSERT_TRUE(Completes());
    EXPECT_FALSE(QvPrivacyManager::Instance()->IsPrivacyButtonAvailable());

    // The second start is offline and cannot ask for the location, so it has to rely on what the
    // first start saved.
    Restart();
    phone->network.SetOnline(false);
    StartQueue();
    ASSERT_TRUE(Completes());
    // Where no dialog is needed, consent is passed on as true.
    EXPECT_THAT(java->Of("QvAppsFlyerSetUserConsent"), ElementsAre(ElementsAre(true)));
    EXPECT_THAT(server.Requests("/privacy"), IsEmpty());
}

/// Analytics that start only when told.
struct Analytics final : IPrivacyAnalyticsBridge {
    static std::shared_ptr<Analytics> Bind() {
        auto analytics = std::make_shared<Analytics>();
        core::Services::CreateServiceSingleton<IPrivacyAnalyticsBridge, Analytics>(analytics);
        return analytics;
    }

    void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
    // Only stores the callback, so the test decides when the instance id arrives.
    void FetchInstanceId(Action<const std::string&> callback) override { onInstanceId = callback; }
    std::vector<std::string> events;
    Action<const std::string&> onInstanceId;
};

TEST_F(PrivacyTest, TheTermsDialogReturnsAfterTheBrowserAndAllIsCounted) {
    const auto analytics = Analytics::Bind();

    StartQueue();
    // The terms button opens the browser and the dialog then returns, so "ACCEPT" can still be
    // pressed. The && stops at the first press that fails.
    ASSERT_TRUE(Press("Terms of Use") && Press("ACCEPT") && Press("Deny") && Completes());
    EXPECT_THAT(openedUrls, ElementsAre(server.Url() + "/terms_and_policy"));
    // Analytics have not started yet, so the presses are only counted in the preferences.
    EXPECT_THAT(analytics->events, IsEmpty());

    // Starting the analytics sends the stored counts as events. They are grouped by kind and not
    // by time: "details" follows "accept" although it was pressed first. The terms dialog counts
    // twice because it was shown again after the browser. Afterwards the counter is back at 0.
    analytics->OnInitialize.Raise();
    EXPECT_THAT(analytics->events,
                ElementsAre("terms_of_use_popup_show", "terms_of_use_popup_show", "terms_of_use_popup_accept",
                            "terms_of_use_popup_details", "consent_popup_show", "consent_popup_deny"));
    EXPECT_EQ(TermsOfUsePopupShowCount.Get(), 0);

    analytics->onInstanceId("instance");
    ASSERT_TRUE(StepUntil([] { return SavedFirebaseId.Get() == "instance"; }, 1));
    EXPECT_THAT(Uploads("/privacy/api/user/firebase"),
                ElementsAre(JsonValue::Object{{"firebaseId", "instance"}, {"userId", UserId.Get()}}));
}

TEST_F(PrivacyTest, ACountAtTheLargestIntStaysThere) {
    // Bound but never started, so the counts stay in the preferences and are not sent and set to
    // zero.
    Analytics::Bind();
    // Each counter starts at the largest int. The four that this start raises must stop there,
    // since adding one would overflow.
    for (const Counter& counter : Counters)
        counter.Set(std::numeric_limits<int>::max());
    RunFirstStart("Deny");
    for (const Counter& counter :
         {TermsOfUsePopupShowCount, TermsOfUsePopupAcceptClickCount, ConsentPopupShowCount, ConsentPopupDenyClickCount})
        EXPECT_EQ(counter.Get(), std::numeric_limits<int>::max()) << counter.key;
}

TEST_F(PrivacyTest, AnAgreementIsSentAgainUntilTheServerGivesAnId) {
    // The reply is a success but has no user id, so the upload does not count as done.
    server.Script(UserPath, {.body = R"({"status": "ACTIVE"})"});
    RunFirstStart();
    phone->network.SetReachability(NetworkReachability::ReachableViaCarrier);
    StepSeconds(11);
    EXPECT_EQ(Uploads(UserPath).size(), 2U);
    EXPECT_FALSE(WasIdfaSavedOnServer.Get());

    server.ClearScripts();
    StepSeconds(30);
    // Once a reply brings an id, one more upload is enough: 30 s later the total is 3 and the
    // identifier is marked as saved.
    EXPECT_EQ(Uploads(UserPath).size(), 3U);
    EXPECT_TRUE(WasIdfaSavedOnServer.Get());
}

TEST_F(PrivacyTest, OnlyAChangedAdvertisingIdentifierIsUploaded) {
    RunFirstStart();
    RunLaterStart();
    // An empty identifier is not uploaded, "reset" is new and goes out once, and the second
    // "reset" equals the saved one.
    for (const char* identifier : {"", "reset", "reset"}) {
        phone->device.SetAdvertisingIdentifier(identifier);
        Resume();
    }
    EXPECT_THAT(Uploads("/privacy/api/user/idfa"),
                ElementsAre(JsonValue::Object{
                    {"appId", QvPrivacySettings::AppId()}, {"idfa", "reset"}, {"userId", UserId.Get()}}));
}

TEST_F(PrivacyTest, ATriggerStartsNothingWhileItsUploadIsUnderWayOrHasNothingToSend) {
    RunFirstStart();
    QvPrivacyManager& manager = *QvPrivacyManager::Instance();
    manager.SetIdfa("by hand");
    manager.TriggerAddUserIDFASendActions();
    // The upload started by the line above is still under way, so this trigger adds nothing. The
    // next has no Firebase id to send and makes no request.
    manager.TriggerAddUserIDFASendActions();
    manager.TriggerAddFirebaseIdSendActions();
    StepSeconds(1);
    EXPECT_EQ(Uploads("/privacy/api/user/idfa").size(), 1U);
    EXPECT_EQ(SavedIdfa.Get(), "by hand");
    EXPECT_THAT(Uploads("/privacy/api/user/firebase"), testing::IsEmpty());
}

TEST_F(PrivacyTest, AStatusReplyWithoutAStatusChangesNothing) {
    RunFirstStart();
    // No reply here has a readable `userStatus`: the field is missing, the text is not JSON or not
    // an object, or it breaks off in the middle. Even a lone `targeting` is ignored.
    for (const char* body : {"{}", "", "<html>Log in</html>", "[1]", R"({"targeting": false})", R"({"userStatus": )"}) {
        AnswerStatus(body);
        Resume();
        EXPECT_FALSE(WasPersonalDataDeleted.Get()) << body;
        EXPECT_TRUE(IsUserConsentAvailable.Get()) << body;
    }
    AnswerStatus(R"({"userStatus": "ACTIVE"})");
    Resume();
    EXPECT_FALSE(WasPersonalDataDeleted.Get());
    // Only the last reply is acted on. It has no `targeting`, so consent goes from true to false;
    // the six replies before it caused no call.
    EXPECT_THAT(java->Of("QvAppsFlyerSetUserConsent"), ElementsAre(ElementsAre(true), ElementsAre(false)));
}

TEST_F(PrivacyTest, DeletionWipesAllButTheRecordOfItAndStopsEveryLaterStart) {
    RunFirstStart("Deny");
    core::CustomPlayerPrefs::SetInt("level", 12, true);
    std::optional<JsonValue> savedAtTheEvent;
    // Reads the file from within the event, which shows that the wipe is already on disk when
    // subscribers hear of it.
    QvPrivacyManager::OnPersonalDataDeletingDetect().Subscribe(
        [&] { savedAtTheEvent = JsonValue::Parse(*ReadFile(DataFolder() / "preferences.json")); });

    // The status is compared exactly: "active" in lower case is not "ACTIVE" and leads to
    // deletion.
    AnswerStatus(R"({"userStatus": "active"})");
    Resume();
    ASSERT_TRUE(savedAtTheEvent);
    EXPECT_EQ(savedAtTheEvent->AsObject().size(), 8U);
    EXPECT_EQ(savedAtTheEvent->Get("was_personal_data_deleted"), 1);
    EXPECT_EQ(savedAtTheEvent->Get("is_user_consent_available"), 0);
    EXPECT_FALSE(core::CustomPlayerPrefs::HasKey("level"));
    EXPECT_EQ(DialogTitle(), "Data removal");

    server.ClearScripts();
    Restart();
    StartQueue();
    // The server no longer reports a deletion, so the saved record alone holds the queue back and
    // brings up the dialog again.
    EXPECT_FALSE(Completes(5));
    EXPECT_EQ(DialogTitle(), "Data removal");
    EXPECT_THAT(java->Of("QvAppsFlyerInit"), IsEmpty());
}

TEST_F(PrivacyTest, ALateStatusReplyIsStoredButReleasesTheQueueOnlyOnce) {
    RunFirstStart();
    Restart();
    server.Silence(UserPath);
    DoNotWaitForRequests();
    StartQueue();
    ASSERT_TRUE(StepUntil([] { return core::Services::PrivacyManager() != nullptr; }, 0.6));

    AnswerStatus(R"({"userStatus": "DELETED", "targeting": true})");
    ASSERT_TRUE(StepUntil([] { return WasPersonalDataDeleted.Get(); }, 100'000));
    // The reply came after the start had stopped waiting for it. The deletion is recorded, but the
    // run already under way shows no dialog.
    EXPECT_EQ(DialogTitle(), "");
}

TEST_F(PrivacyTest, TheTermsAddressCarriesTheEscapedToken) {
    const auto fetch = [&] {
        const TaskCompletionSource<std::string> address;
        QvPrivacyManager::Instance()->GetTermsAndPolicyURI(
            [address](bool success, const std::string& url) { address.TrySetResult(success ? url : "failed"); });
        return Await(address.GetTask());
    };
    const std::string terms = server.Url() + "/terms_and_policy";
    EXPECT_EQ(fetch(), terms);

    UserId.Set("a/b?c");
    EXPECT_EQ(fetch(), "failed");
    // This is the first request the server has seen, so the first fetch, made without a user id,
    // asked it nothing. The id is escaped and stays one path segment.
    EXPECT_EQ(server.Requests().at(0).target, "/privacy/api/user/token/a%2Fb%3Fc");
    server.Script("/", {.body = "t&k n"});
    // The reply's text is used as the token and is escaped for the query: "t&k n" becomes
    // t%26k%20n.
    EXPECT_EQ(fetch(), terms + "?token=t%26k%20n" + (IsDebugBuild ? "&dev=true" : ""));
}

TEST_F(PrivacyTest, AskersShareOneEeaRequestAndAFailedCallBlocksNoLaterOne) {
    constexpr auto Request = "QvEEALocationManagerRequestLocation";
    std::string answers;
    const auto ask = [&](char name) {
        QvEeaLocationManager::RequestIsEeaLocation([&, name](bool) { answers += name; });
    };
    ask('a');
    ask('b');
    Step();
    EXPECT_EQ(java->Of(Request).size(), 1U);

    JavaVm::Define("com.quorvex.QvEeaLocationManager.QvEeaLocationManager", Request,
                   [&, calls = 0](const std::string&, float, const desktop::Proxy& callback) mutable {
                       // The first call fails before any answer, so 'c' gets the exception and
                       // never a result. 'd' must cause a new call; if the failed request still
                       // counted as under way, 'd' would wait for ever.
                       if (++calls == 1)
                           throw JavaError("java.lang.IllegalStateException");
                       phone->thread.Answer(callback, {true});
                   });
    EXPECT_THROW(ask('c'), JavaError);
    ask('d');
    Step();
    EXPECT_EQ(answers, "abd");
}

TEST(PrivacySettings, AnAppIdIsComAndTwoLowerCaseWords) {
    QvPrivacySettings::VerifyAppId("com.maker.game2");
    // In turn: an upper-case letter, a first word other than com, a word too many, a word too few
    // and an empty word.
    for (const char* id : {"com.Maker.game", "org.maker.game", "com.maker.game.more", "com.maker", "com..game"})
        EXPECT_THROW(QvPrivacySettings::VerifyAppId(id), FormatError) << id;
}

} // namespace
} // namespace brisklane::platform
