/*
 * Runs the desktop application headless, frame by frame, against a local services server and a
 * temporary folder, both owned by the fixture. A test sets options, and Start builds the
 * application from them and loads the scene; Step, TapAt and AwaitButton then advance frames and
 * feed in input. Results are read back from screenshots, the trace file, the server's request list
 * and the engine's static state. A test that changes an option calls Start afterwards, because
 * Start is what hands the options over.
 */
#include "desktop/DesktopApplication.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "platform/attribution/QvAppsFlyerManager.h"
#include "platform/bridge/QvActivity.h"
#include "platform/bridge/ReachabilityHandler.h"
#include "platform/privacy/PrivacyPrefs.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/services/ServicesServer.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace brisklane::desktop {
namespace {

using namespace platform;

class DesktopApplicationTest : public testing::Test {
protected:
    // The folder is also an extra content root, so the scene name "Blank" resolves to this file.
    // Its plain light background gives the screenshot tests a known bright picture to compare
    // with.
    DesktopApplicationTest() {
        ReplaceFile(folder.Path() / "Blank.json",
                    R"({"children": [{"components": [{"type": "Camera", "backgroundColor": "#a9dcf2"}]}]})");
    }

    // May be called repeatedly: the earlier application is destroyed before its successor is
    // built, so a second call acts as a restart on the same data folder.
    void Start() {
        application.reset();
        application.emplace(options);
        application->GetDisplay().SetDrawingEnabled(false);
        application->LoadScene();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            application->Step();
    }

    // Both events are injected before a frame runs, but input shows a press and its release in
    // separate frames, hence the two steps.
    void TapAt(Vector2 point) {
        Input::InjectPointerDown(point);
        Input::InjectPointerUp(point);
        Step(2);
    }

    // Gives a dialog up to 120 frames to appear. If the button never shows, value() throws and the
    // test ends here instead of tapping at a meaningless point.
    Vector2 AwaitButton(std::string_view label) {
        for (int frame = 0; frame < 120 && !application->FindDialogButton(label); ++frame)
            Step(1);
        return application->FindDialogButton(label).value();
    }

    /// Saves a picture to look at when BRISKLANE_SHOTS names a folder.
    Picture Screenshot(const std::string& name) {
        if (const char* shots = std::getenv("BRISKLANE_SHOTS"))
            application->GetDisplay().SaveScreenshot(std::filesystem::path(shots) / (name + ".png"));
        return application->GetDisplay().Screenshot();
    }

    tests::LogCapture log;
    tests::TempFolder folder;
    tools::ServicesServer server;
    // Built from folder and server, so it must stay declared below them: members are initialised
    // in order of declaration.
    Options options{.dataFolder = folder.Path() / "data",
                    .scene = "Blank",
                    .servicesUrl = server.Url(),
                    .headless = true,
                    .extraContentRoots = {folder.Path()}};
    // Declared last and therefore destroyed first, while the server and the folder still exist.
    std::optional<DesktopApplication> application;
};

/// The software rasteriser's threads in this process, none with a graphics card.
long Rasterisers() {
    // Counts threads by their name in /proc. A thread that ends between the listing and the read
    // yields no text and is not counted.
    long count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        count += Trim(ReadFile(task.path() / "comm").value_or("")).starts_with("llvmpipe-");
    return count;
}

TEST_F(DesktopApplicationTest, ASoftwareRasteriserLeavesTheGameACoreUnlessThePlayerSaysHowManyThreadsItStarts) {
    // A value inherited from the shell that runs the tests would count as the player's choice.
    unsetenv("LP_NUM_THREADS");
    Start();
    const long cores = std::thread::hardware_concurrency();
    // The driver may start fewer on many cores.
    if (Rasterisers() > 0 && cores <= 16) {
        // Eight cores give seven threads; a single core still gives one, not zero.
        EXPECT_EQ(Rasterisers(), std::max(cores - 1, 1L));
    } else if (Rasterisers() > 0) {
        EXPECT_LT(Rasterisers(), cores);
    }
    // Nor does anything that the game launches inherit the choice.
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);

    // A value that is already set must win over the computed one and stay in the environment.
    setenv("LP_NUM_THREADS", "3", 1);
    Start();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
    if (Rasterisers() > 0) {
        EXPECT_EQ(Rasterisers(), 3);
    }
    // The environment belongs to the process, so the value would otherwise reach later tests.
    unsetenv("LP_NUM_THREADS");
}

TEST_F(DesktopApplicationTest, TheConsentDialogsAreAnsweredWithThePointerOneClickEach) {
    Start();
    bool isDecided = false;
    QvPrivacyManager::Instance()->Initialize([&](auto) { isDecided = true; });

    const Vector2 terms = AwaitButton("Terms of Use");
    Screenshot("terms");
    TapAt(terms);
    const Vector2 accept = AwaitButton("ACCEPT");
    // A tap in the corner must not dismiss this dialog, since ACCEPT is still to be tapped.
    TapAt({5, 5});
    // The two surplus clicks land where the next dialog may already be opening. They must not
    // answer it, which the check that nothing is decided yet confirms.
    for (int click = 0; click < 3; ++click)
        TapAt(accept);

    const Vector2 deny = AwaitButton("Deny");
    Screenshot("consent");
    EXPECT_FALSE(isDecided);
    TapAt(deny);
    Step(10);
    EXPECT_TRUE(isDecided);
    EXPECT_FALSE(PrivacyPrefs::IsUserConsentAvailable.Get());
    // Extra taps must not lead to extra requests: the server has seen exactly one.
    EXPECT_EQ(server.Requests("/privacy/api/user").size(), 1U);
}

TEST_F(DesktopApplicationTest, DialogsAndToastsComeAndGoWhileTheGameIsFrozen) {
    Start();
    // Game time stands still from here on, so dialogs and toasts have to run on a clock that
    // ignores the scale.
    Time::SetScale(0);
    const Picture bare = Screenshot("bare");

    QvActivity::ShowPopup("Notice", "A tap beside this dialog closes it.", true, {}, false);
    Step(30);
    // An open dialog darkens the picture around it, here to less than half of the corner's blue.
    EXPECT_LT(Screenshot("notice").At(5, 5).b, bare.At(5, 5).b / 2);
    // This tap hits the dialog itself and leaves it open; the next one, in the corner, closes it.
    TapAt({270, 480});
    EXPECT_TRUE(application->GetPhone().activity.TopDialog());
    TapAt({5, 5});

    QvActivity::ShowToast("Thank you for your feedback!");
    Step(60);
    const Picture toast = Screenshot("toast");
    EXPECT_EQ(toast.At(5, 5), bare.At(5, 5));
    EXPECT_NE(toast.At(270, 100), bare.At(270, 100));
    Step(120);
    // Compares the whole picture, so neither the dimming nor the toast may leave a texel behind.
    EXPECT_TRUE(Screenshot("bare").texels == bare.texels);
}

TEST_F(DesktopApplicationTest, TheTraceHasALineForEachCallAndNoKey) {
    options.traceFile = folder.Path() / "trace.jsonl";
    Start();
    QvAppsFlyerManager::SetUserConsent(false);
    QvAppsFlyerManager::Initialize(true);
    QvAppsFlyerManager::LogEvent("say \"hi\"", "1");

    const std::string line = R"({"class":"com.quorvex.QvAppsFlyerManager.QvAppsFlyerManager","method":)";
    // The whole file is compared, so order and form count. The first argument of the init call is
    // masked, callbacks become a placeholder, quotes are escaped, and the single event value is
    // preceded by its count and its parameter name.
    EXPECT_EQ(ReadFile(options.traceFile),
              line + R"("QvAppsFlyerSetUserConsent","args":[false]})" + "\n" + line +
                  R"("QvAppsFlyerInit","args":["***",true,"<callback>","<callback>"]})" + "\n" + line +
                  R"("QvAppsFlyerLogRichEvent","args":["say \"hi\"",1,["af_param_1"],["1"]]})" + "\n");

    // The parent folder does not exist, and a trace that cannot be opened must stop the start.
    options.traceFile = folder.Path() / "missing/trace.jsonl";
    EXPECT_THROW(Start(), IoError);
}

TEST_F(DesktopApplicationTest, OfflineHoldsForTheJavaSideTheEngineAndTheNetwork) {
    options.offline = true;
    Start();
    EXPECT_EQ(ReachabilityHandler::Instance().NetworkStatus(), NetworkStatus::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    const auto sent = WebRequest::Send({.url = server.Url()});
    Step(2);
    EXPECT_TRUE(sent.Result().IsNetworkError());
}

TEST_F(DesktopApplicationTest, TheAdvertisingIdentifierBelongsToTheInstall) {
    const auto identifierOfNextRun = [&] {
        Start();
        return application->GetPhone().device.AdvertisingIdentifier();
    };
    const std::string first = identifierOfNextRun();
    EXPECT_EQ(identifierOfNextRun(), first);
    // Text that does not parse leads to a new identifier. The run after that must read the same
    // one again, which shows that the replacement was stored.
    ReplaceFile(options.dataFolder / "device.json", "damaged");
    const std::string second = identifierOfNextRun();
    EXPECT_NE(second, first);
    EXPECT_EQ(identifierOfNextRun(), second);
}

TEST_F(DesktopApplicationTest, F4PutsFourFingersDownAndLiftsThemTogether) {
    Start();
    Input::InjectKeystroke(Key::F4);
    // Holds, for each frame with four touches, how many of them ended in it. The expected 0, 4
    // means one frame with all fingers down and then one in which all lift.
    std::vector<int> lifted;
    for (int frame = 0; frame < 5; ++frame) {
        Step(1);
        if (Input::Touches().size() == 4)
            lifted.push_back(static_cast<int>(std::ranges::count(Input::Touches(), TouchPhase::Ended, &Touch::phase)));
    }
    EXPECT_THAT(lifted, testing::ElementsAre(0, 4));
}

TEST_F(DesktopApplicationTest, F4OpensTheMenuOfEachExampleScene) {
    for (const char* scene : {"Scenes/DevMenuExample", "Scenes/UaMenuExample"}) {
        options.scene = scene;
        Start();
        Step(2);
        EXPECT_FALSE(Scene::Current().Find("CloseMenu")) << scene;
        Input::InjectKeystroke(Key::F4);
        Step(5);
        EXPECT_TRUE(Scene::Current().Find("CloseMenu")) << scene;
    }
}

} // namespace
} // namespace brisklane::desktop
