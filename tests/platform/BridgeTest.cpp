/*
 * Drives the native bridge layer against a simulated Java side. Tests define Java methods or read
 * the recorded calls through `java`, while `phone` plays the device with its thread, network,
 * dialogs and identifiers. An answer may arrive directly on the phone's thread or on the main
 * thread in a later frame, so several tests check where and when a handler runs as well as what it
 * receives. Draining the phone's thread and stepping frames are separate acts, and their order is
 * part of what is tested.
 */
#include "core/scheduling/Scheduler.h"
#include "core/services/Services.h"
#include "engine/scene/Time.h"
#include "platform/bridge/AdvertisingIdentifierLookup.h"
#include "platform/bridge/QvActivity.h"
#include "platform/bridge/QvAndroidJavaCallback.h"
#include "platform/bridge/QvAndroidJavaSingletone.h"
#include "platform/bridge/QvApplicationStateRegister.h"
#include "platform/bridge/QvSystemPopupManager.h"
#include "platform/bridge/Reachability.h"
#include "platform/bridge/SystemPopupService.h"
#include "tests/platform/support/PhoneTest.h"

namespace brisklane::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Only the name matters: the Java class that the tests define is com.quorvex.QvProbe.QvProbe, this
// type's name twice after the package prefix.
struct QvProbe {};
using Probe = QvAndroidJavaSingletone<QvProbe>;

class BridgeTest : public tests::PhoneTest {
protected:
    // Asks for the scheduler on the test's own thread before the body runs, so that a worker or a
    // Java answer in the body is not the first to ask for it.
    BridgeTest() { core::Scheduler::Instance(); }
};

TEST_F(BridgeTest, TheClassIsFixedByTheFirstCall) {
    JavaVm::Define("com.quorvex.QvProbe.QvProbe", "sum", [](const std::vector<int>& two) { return two[0] + two[1]; });
    Probe::RegisterClassName("");
    // The braces make an argument list with a single vector in it, so the Java method takes one
    // array of two numbers and not two ints.
    EXPECT_EQ(Probe::CallStatic<int>("sum", {std::vector{2, 3}}), 5);
    // The call above has already fixed the class, so this name comes too late to have an effect.
    Probe::RegisterClassName("QvOther");
    EXPECT_EQ(Probe::Instance().Name(), "com.quorvex.QvProbe.QvProbe");
}

TEST_F(BridgeTest, AWorkerIsAttachedOnlyForTheCallEvenWhenItFails) {
    JavaVm::Define("com.quorvex.QvProbe.QvProbe", "isAttached", [] { return JavaThreadAttachment::IsActive(); });
    EXPECT_FALSE(Probe::CallStatic<bool>("isAttached"));
    Await(RunOnWorker([] {
        EXPECT_TRUE(Probe::CallStatic<bool>("isAttached"));
        // No Java method "missing" is defined, so the call throws. The next check shows that the
        // exception also ends the attachment made for the call.
        EXPECT_THROW(Probe::CallStatic("missing"), JavaError);
        EXPECT_FALSE(JavaThreadAttachment::IsActive());
    }));
}

TEST_F(BridgeTest, AProxysDelayDecidesWhereAndWhenItsHandlerRuns) {
    // With game time stopped, the delayed handler below still has to run, so its delay cannot be
    // counted in scaled time.
    Time::SetScale(0);
    const std::int64_t start = Time::FrameCount();
    struct Case {
        float delay;
        bool isOnMainThread;
        int frame;
    };
    // A negative or NaN delay runs the handler on the answering thread within the same frame. Zero
    // moves it to the main thread in the next frame. A delay of 1.99 s ends on frame 120, which at
    // 60 frames a second is the first frame after 1.99 * 60 = 119.4.
    const std::vector<Case> cases{{-1, false, 0}, {NAN, false, 0}, {0, true, 1}, {1.99f, true, 120}};
    size_t answers = 0;
    for (const Case& expected : cases) {
        // Capturing by reference is sound for the delayed runs because `expected` refers to an
        // element of `cases`, which outlives the stepping below.
        const auto handler = [&](int number, const std::string& text) {
            EXPECT_EQ(std::pair(number, text), std::pair(4, std::string("four")));
            EXPECT_EQ(MainThread::IsCurrent(), expected.isOnMainThread);
            EXPECT_EQ(Time::FrameCount() - start, expected.frame);
            ++answers;
        };
        phone->thread.Answer(QvAndroidJavaCallback::ProxyCallback(handler, expected.delay), {4, std::string("four")});
    }
    // The answers must be delivered before any frame passes; otherwise the delays could begin
    // later than `start`, and the frame numbers would not match.
    phone->thread.Drain();
    StepSeconds(3);
    // The expectations inside the handler prove nothing if it never runs, so the runs are counted
    // too.
    EXPECT_EQ(answers, cases.size());
}

TEST_F(BridgeTest, BackgroundComesAtOnceAndForegroundInTheNextFrame) {
    std::vector<std::pair<bool, bool>> backgroundAndMainThread;
    QvApplicationStateRegister::OnApplicationEnteredBackground().Subscribe(
        [&](bool isBackground) { backgroundAndMainThread.emplace_back(isBackground, MainThread::IsCurrent()); });
    // A second subscriber must not register with Java again: after both subscriptions the call
    // list still has one entry.
    QvApplicationStateRegister::OnApplicationEnteredBackground().Subscribe([](bool) {});
    EXPECT_THAT(java->Methods(), ElementsAre("QvActivitySetCallbackChangeVisibleState"));

    Time::SetScale(0);
    Application::SetPaused(true);
    Application::SetPaused(false);
    phone->thread.Drain();
    EXPECT_THAT(backgroundAndMainThread, ElementsAre(Pair(true, false)));
    Step();
    EXPECT_THAT(backgroundAndMainThread, ElementsAre(Pair(true, false), Pair(false, true)));
}

TEST_F(BridgeTest, PopupButtonsGoIntoTheirSlots) {
    using Index = QvAndroidButtonOnPopup::ButtonIndex;
    bool wasPressed = false;
    // Buttons are placed by index, not by position. "Yes" replaces the earlier Positive button,
    // Index(5) matches no slot and is dropped, and the middle slot stays empty, so Java receives
    // "Yes", nothing, "Later".
    QvActivity::ShowPopup("Title", "Text", true,
                          {{"Replaced", {}, Index::Positive},
                           {"Later", [&] { wasPressed = true; }, Index::Neutral},
                           {"Yes", {}, Index::Positive},
                           {"Nowhere", {}, Index(5)}},
                          false);

    const JavaArguments call = java->Of("QvActivityShowPopup").at(0);
    EXPECT_THAT(call[3].As<std::vector<std::optional<std::string>>>(), ElementsAre("Yes", std::nullopt, "Later"));
    EXPECT_TRUE(!call[4].IsNull() && call[5].IsNull());
    EXPECT_TRUE(phone->activity.Press("Later"));
    Step();
    EXPECT_TRUE(wasPressed);
}

TEST_F(BridgeTest, BothSourcesReportEachChangeOfTheNetworkOnce) {
    using enum NetworkStatus;
    std::vector<NetworkStatus> fromJava;
    std::vector<NetworkStatus> polled;
    ReachabilityHandler::Instance().NetworkReachabilityStatusChanged().Subscribe(
        [&](NetworkStatus status) { fromJava.push_back(status); });
    ReachabilityEditor editor([&](NetworkStatus status) { polled.push_back(status); });
    EXPECT_THAT(java->Methods(), ElementsAre("QvNetworkReachabilityInit", "QvNetworkReachabilityNetworkStatus"));
    EXPECT_EQ(ReachabilityHandler::Instance().NetworkStatus(), ReachableViaWiFi);

    // From the initial ReachableViaWiFi, 2 is no change and reports nothing, the first 1 gives
    // ReachableViaWwan, the second 1 nothing, and 0 gives NotReachable: two reports from four
    // settings.
    for (const int status : {2, 1, 1, 0}) {
        phone->network.SetReachability(NetworkReachability(status));
        StepSeconds(1);
    }
    // This ends the polling alone. The return of the network is therefore heard by the Java source
    // and is missing from `polled`.
    editor.Handler().StopChecking();
    phone->network.SetOnline(true);
    StepSeconds(2);
    EXPECT_THAT(fromJava, ElementsAre(ReachableViaWwan, NotReachable, ReachableViaWiFi));
    EXPECT_THAT(polled, ElementsAre(ReachableViaWwan, NotReachable));
}

TEST_F(BridgeTest, TheLookupKeepsOnlyARealIdentifier) {
    auto& lookup = AdvertisingIdentifierLookup::Instance();
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& identifier) { heard.push_back(identifier); };

    phone->device.SetAdvertisingIdentifier("");
    lookup.GetAdvertisingIdentifier(hear);
    EXPECT_EQ(Await(lookup.GetAdvertisingIdentifierAsync(250)), std::nullopt);
    EXPECT_THAT(heard, IsEmpty());

    phone->device.SetAdvertisingIdentifier("first");
    EXPECT_EQ(Await(lookup.GetAdvertisingIdentifierAsync(250)), "first");
    // The lookup keeps the identifier it has already found, so "second" is never heard. `heard`
    // has one entry in total, although `hear` was handed over twice.
    phone->device.SetAdvertisingIdentifier("second");
    lookup.GetAdvertisingIdentifier(hear);
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(BridgeTest, SystemPopupsNeedTheirServiceAndAnswerEachKeyOnce) {
    const auto service = std::make_shared<SystemPopupService>();
    // A service that has not been registered refuses to show a popup. Register() puts it into the
    // container, and the call after that reaches it through Services.
    EXPECT_THROW(service->ShowPopUp("", "", "", {}), InvalidOperationError);
    service->Register(core::Services::Container(), {}, {});
    core::Services::SystemPopupService()->ShowPopUp("", "", "", {});

    int presses = 0;
    const std::string key = QvSystemPopupManager::CheckCallback([&] { ++presses; });
    QvSystemPopupManager::PopUpManagerCallback(key);
    // The first answer uses up the key, so the second finds no callback and is ignored without an
    // error.
    QvSystemPopupManager::PopUpManagerCallback(key);
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace brisklane::platform
