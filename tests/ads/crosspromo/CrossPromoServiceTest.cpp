/*
 * Drives the cross promotion service on a simulated phone against a scripted server, from the
 * catalogue request to the closing of an ad. The fixture records module events in reports and
 * tracking in RecordingTracker, and tests compare both, order included. A typical test initialises
 * the network, steps until an ad is available, shows it, steps through simulated time and taps
 * objects by name. Interstitials are shown through the module, while the in-game widget finds its
 * ad by itself and reports through its own event.
 */
#include "ads/crosspromo/CrossPromoAdvertisingServiceImplementor.h"
#include "ads/crosspromo/InGameVideoViewController.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"
#include "platform/attribution/AppsFlyerCrossPromoTracker.h"
#include "tests/platform/support/PhoneTest.h"

#include <thread>

namespace brisklane::ads {
namespace {

using testing::ElementsAre;
using Text = const std::string&;

constexpr auto CataloguePath = "/promo/api/promotions/v2/grouped";
constexpr auto VideoPath = "/promo/media/RingTower.mp4";
constexpr auto CardPath = "/promo/media/RingTower.jpg";

// Fixed answers; the level of 1 is what the widget's start level is compared with.
struct Player : core::IAdvertisingNecessaryInfo {
    bool IsPersonalDataDeleted() const override { return false; }
    int CurrentPlayerLevel() const override { return 1; }
};

// Turns calls into short texts, so that one comparison covers their order and arguments. A click
// is recorded without its arguments.
struct RecordingTracker : core::ICrossPromoTracker {
    std::string CampaignName() const override { return campaign; }
    void Initialize() override {}
    void TrackImpression(const core::ICrossPromoAdData& data, Text placement, Text) override {
        calls.push_back("impression " + data.AppName() + " " + placement);
    }
    void TrackClickAndOpenStore(const core::ICrossPromoAdData&, Text, Text) override { calls.emplace_back("click"); }
    void TrackAdShow(Text eventName, Text status, const core::ICrossPromoAdData&, Text isWatched) override {
        calls.push_back(eventName + " " + status + " " + isWatched);
    }

    // Set from the start, because the service does not connect while the campaign is empty.
    std::string campaign = "spring sale";
    std::vector<std::string> calls;
};

struct CrossPromoServiceTest : tests::PhoneTest {
    CrossPromoServiceTest() {
        // The types have to be registered before a template that uses them is instantiated, as the
        // event system is below.
        RegisterRenderTypes();
        RegisterUiTypes();
        RegisterAudioTypes();
        RegisterVideoTypes();
        RegisterCrossPromoTypes();
        Instantiate(Resources::RequireTemplate("Ui/EventSystem"));
        module.OnAdShow.Subscribe([this](auto&, AdModule, AdActionResultType result, auto...) {
            reports.push_back("show " + EnumName(result));
        });
        module.OnAdHide.Subscribe([this](auto&, AdModule, AdActionResultType result, auto...) {
            reports.push_back("hide " + EnumName(result));
        });
        module.OnAdClick.Subscribe([this](auto&, auto...) { reports.emplace_back("click"); });
    }

    // Some tests have already initialised the network when they call this, so a repeated
    // Initialize must leave the running service usable. A failed ASSERT leaves this method but not
    // the test that called it.
    void StartAndLoad(AdType type = AdType::Interstitial) {
        network.Initialize();
        ASSERT_TRUE(StepUntil([&] { return service.IsAdAvailable(type); }));
    }

    // Empty if no object has the name, and also if the object offers no point to tap. Tests use it
    // to ask whether a button can be reached rather than whether it exists.
    static std::optional<Vector2> TapPoint(std::string_view name) {
        const SceneObject* object = Scene::Current().Find(name);
        return object ? EventSystem::FindTapPoint(*object) : std::nullopt;
    }
    // value() throws if the object cannot be tapped, so a missing button fails the test instead of
    // being ignored. The steps give the view time to react before the test looks at the result.
    void Tap(std::string_view name) {
        Input::InjectPointerDown(TapPoint(name).value());
        Input::InjectPointerUp(TapPoint(name).value());
        Step(4);
    }

    /// Only if the environment's BRISKLANE_SHOTS names a folder.
    void SaveScreenshot(const std::string& name) {
        const char* shots = std::getenv("BRISKLANE_SHOTS");
        if (!shots)
            return;
        // The display is attached at the first screenshot and does not draw on ordinary steps, so
        // runs without screenshots do without it.
        if (!Display::Current())
            runtime->Attach<Display>(DisplayOptions{.offscreen = true}).SetDrawingEnabled(false);
        Display::Current()->SaveScreenshot(std::filesystem::path(shots) / (name + ".png"));
    }

    /// The whole seconds between the next requests for a path.
    std::vector<long> PausesBetween(const char* path, size_t count) {
        std::vector<long> pauses;
        double last = 0;
        // Steps until the server has seen one more request, then notes the time since the one
        // before. The first request gives a starting point but no pause, so n pauses take n + 1
        // requests. The limit of 70 s is above the longest pause of 60; if it runs out, the list
        // stays short and the comparison fails. Call this before the requests begin, since those
        // already made would be counted with pauses of 0.
        for (size_t seen = 1;
             pauses.size() < count && StepUntil([&] { return server.Requests(path).size() >= seen; }, 70); ++seen)
            if (const double before = std::exchange(last, Clock::Seconds()); seen > 1)
                pauses.push_back(std::lround(last - before));
        return pauses;
    }

    // The list is complete before a caller changes a file, so the folder is not altered while it
    // is being iterated. The cache folder must exist.
    static std::vector<std::filesystem::path> CachedVideos() {
        std::vector<std::filesystem::path> videos;
        for (const auto& file : std::filesystem::recursive_directory_iterator(CrossPromoService::GetCachePath()))
            if (file.is_regular_file() && file.path().extension() == ".mp4")
                videos.push_back(file.path());
        return videos;
    }
    // The state file still lists the videos, so the service goes on taking them for ready.
    static void DamageCachedVideos() {
        for (const auto& video : CachedVideos())
            ReplaceFile(video, "rubbish");
    }

    // A widget needs a canvas above it to be laid out. Each call creates a screen of its own, so
    // several widgets can exist at once; the scene owns them.
    InGameVideoViewController& AddWidget() {
        SceneObject& screen = SceneObject::Create("Screen");
        screen.AddComponent<Canvas>();
        screen.AddComponent<CanvasScaler>();
        return Instantiate(Resources::RequireTemplate("InGamePromo/InGameVideoView"), &screen.GetTransform())
            .RequireComponent<InGameVideoViewController>();
    }

    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    // Shared with the service, so tests can change these values after it has started.
    std::shared_ptr<CrossPromoAbTestData> abData = std::make_shared<CrossPromoAbTestData>();
    // Declared after the tracker and the A/B data it is given, and before the module reference
    // that points into it.
    CrossPromoAdvertisingServiceImplementor network{std::make_shared<Player>(), abData, tracker};
    // Casting to a reference throws if the first module is of another type, which ends the test at
    // once.
    CrossPromoModuleImplementor& module =
        dynamic_cast<CrossPromoModuleImplementor&>(*network.SupportedAdsModules().at(0));
    CrossPromoService& service = CrossPromoService::Instance();
    std::vector<std::string> reports;
};

TEST_F(CrossPromoServiceTest, ItAsksForTheCatalogueOnceTheCampaignIsKnown) {
    tracker->campaign = "";
    network.Initialize();
    StepSeconds(2);
    EXPECT_EQ(service.ConnectionStatus(), ConnectionStatus::Disconnected);
    tracker->campaign = "a&b";
    // Raised on another thread, which has ended before the phone steps on; the connection must
    // still come about in the steps that follow.
    std::jthread([&] { tracker->OnConversionDataReceived.Raise(); }).join();
    ASSERT_TRUE(StepUntil([&] { return service.ConnectionStatus() == ConnectionStatus::Connected; }));
    // The campaign's & arrives as %26, as it would otherwise begin a new parameter.
    EXPECT_EQ(server.Requests(CataloguePath).at(0).target,
              CataloguePath +
                  ("?countryCode=US&width=540&height=960&uaCampaignName=a%26b&idfv=&idKey=advertising_id&idValue=" +
                   phone->device.AdvertisingIdentifier()));
}

TEST_F(CrossPromoServiceTest, AClientCutOffWhileConnectingReportsEachStateOnceInOrder) {
    // The error keeps the client in Connecting, so that Disconnect() meets it halfway.
    server.Script(CataloguePath, {.status = 500});
    const auto client = CrossPromoSettings::Instance().CreateApiClient();
    std::vector<ConnectionStatus> states;
    for (auto* event : {&client->Connecting, &client->Connected, &client->Disconnecting, &client->Disconnected})
        event->Subscribe([&](IApiClient& sender) { states.push_back(sender.Status()); });
    client->Connect();
    StepSeconds(0.5);
    client->Disconnect();
    // This call comes before the disconnection has finished and has no effect: no second
    // Connecting follows, and the client ends up Disconnected.
    client->Connect();
    Step(3);
    using enum ConnectionStatus;
    EXPECT_THAT(states, ElementsAre(Connecting, Disconnecting, Disconnected));
}

TEST_F(CrossPromoServiceTest, TheCatalogueIsRetriedWithGrowingPausesUntilDisconnected) {
    server.Script(CataloguePath, {.status = 500});
    network.Initialize();
    // The pause doubles up to 32 s and is then held at 60 instead of reaching 64.
    EXPECT_THAT(PausesBetween(CataloguePath, 8), ElementsAre(1, 2, 4, 8, 16, 32, 60, 60));
    service.Disconnect();
    Step(3);
    EXPECT_EQ(service.ConnectionStatus(), ConnectionStatus::Disconnected);
    // With the script gone the server answers normally again, and a new Connect() must lead to a
    // loaded ad.
    server.ClearScripts();
    service.Connect();
    EXPECT_TRUE(StepUntil([&] { return module.IsInterstitialAvailable(); }));
}

TEST_F(CrossPromoServiceTest, AWatchedVideoEndsOnItsCardAndTheNextIsLoadedFromTheCache) {
    StartAndLoad();
    // The game's time stands still, yet the video and its buttons must run on.
    Time::SetScale(0);
    module.ShowInterstitial();
    StepSeconds(3.8);
    // The skip button appears between 3.8 and 4.1 s; until then there is no way out of the ad.
    EXPECT_FALSE(TapPoint("PromoSkip") || TapPoint("PromoClose"));
    StepSeconds(0.3);
    EXPECT_TRUE(TapPoint("PromoSkip"));
    SaveScreenshot("promo-video");
    ASSERT_TRUE(StepUntil([] { return TapPoint("PromoClose").has_value(); }));
    EXPECT_TRUE(Scene::Current().Find("PromoEndCard") && !TapPoint("PromoSkip"));
    SaveScreenshot("promo-end-card");
    Tap("PromoClose");

    EXPECT_FALSE(Scene::Current().Find("InterstitialView"));
    EXPECT_THAT(reports, ElementsAre("show Success", "hide Success"));
    EXPECT_THAT(tracker->calls,
                ElementsAre("impression Ring Tower Interstitial", "XPROMO_INTER_SHOW video_shown True"));
    // The next ad is ready right after closing. The catalogue was requested a second time, but the
    // video was not, as its file was in the cache.
    EXPECT_TRUE(module.IsInterstitialAvailable());
    EXPECT_EQ(server.Requests(CataloguePath).size(), 2u);
    EXPECT_EQ(server.Requests(VideoPath).size(), 1u);
}

TEST_F(CrossPromoServiceTest, ATapOpensTheStoreAndCloses) {
    StartAndLoad();
    module.ShowInterstitial();
    StepSeconds(1);
    Tap("PromoPlay");
    // The module reports the end of the show before the click, while the tracker hears of the
    // click first. After one second the video counts as not watched.
    EXPECT_THAT(reports, ElementsAre("show Success", "hide Success", "click"));
    EXPECT_THAT(tracker->calls, ElementsAre(testing::_, "click", "XPROMO_INTER_SHOW video_shown False"));
}

TEST_F(CrossPromoServiceTest, AShowThatFindsNoAdOrABusyScreenReportsAnError) {
    std::vector<AdImpressionStatus> statuses;
    // The callback brings the outcome of the whole show: a refusal at once, but Ok when the ad has
    // ended.
    const auto ask = [&] {
        service.ShowAd(AdType::Interstitial, [&](const auto& result) { statuses.push_back(result.status); });
    };
    ask();
    network.Initialize();
    ask();
    module.ShowInterstitial();
    StartAndLoad();
    // This ask puts the ad on screen. Its Ok comes last, after the Busy of the next ask, once the
    // unloaded scene has ended the ad.
    ask();
    StepSeconds(2);
    ask();
    module.ShowInterstitial();
    Scene::Current().Unload();
    Step();
    using enum AdImpressionStatus;
    EXPECT_THAT(statuses, ElementsAre(NotSupported, NotAvailable, Busy, Ok));
    // The two errors belong to the two calls through the module; the refused direct asks leave no
    // report.
    EXPECT_THAT(reports, ElementsAre("show Error", "show Success", "show Error", "hide Success"));
}

TEST_F(CrossPromoServiceTest, AnAdOnScreenStillClosesAfterItsLoadingCycleHasEnded) {
    StartAndLoad();
    module.ShowInterstitial();
    // The promoted app is now installed, so no further ad is available, but the one on screen has
    // to run to its regular end.
    phone->installedApps.Install("com.example.ringtower");
    StepSeconds(4.2);
    EXPECT_FALSE(module.IsInterstitialAvailable());
    Tap("PromoSkip");
    Tap("PromoClose");
    EXPECT_THAT(reports, ElementsAre("show Success", "hide Success"));
}

TEST_F(CrossPromoServiceTest, QuittingUnderAnAdKeepsTheCache) {
    service.Initialize(CrossPromoSettings::Instance(), std::make_shared<Player>(), abData,
                       std::make_shared<platform::AppsFlyerCrossPromoTracker>());
    service.Connect();
    StartAndLoad();
    module.ShowInterstitial();
    StepSeconds(1.5);
    const auto videos = CrossPromoService::GetCachePath() / "data/Interstitial/mp4";
    // Stopping tears down the view while it is using the video. The cached file must survive that,
    // so that the next start can use it.
    StopRuntime();
    EXPECT_FALSE(std::filesystem::is_empty(videos));
}

TEST_F(CrossPromoServiceTest, UndecodableMediaAreNeverOfferedNorKept) {
    // The page comes with a success status, so it has to be refused for its content.
    server.Script(VideoPath, {.body = "<html><body>Sign in first</body></html>", .contentType = "text/html"});
    network.Initialize();
    StepSeconds(8);
    EXPECT_FALSE(module.IsInterstitialAvailable());
    EXPECT_GE(server.Requests(VideoPath).size(), 3u);
    EXPECT_THAT(CachedVideos(), testing::IsEmpty());
    // Left alone longer after each failure: five asks in the first minute, where one every two seconds would be 30.
    StepSeconds(52);
    EXPECT_LE(server.Requests(VideoPath).size(), 6u);

    // A broken end card leaves the promotion without one.
    server.ClearScripts();
    server.Script(CardPath, {.body = "rubbish"});
    ASSERT_TRUE(StepUntil([&] { return module.IsInterstitialAvailable(); }));
    module.ShowInterstitial();
    // Without a card there is nothing to skip to, and the close button is there by 2.2 s. The
    // tracker has just the impression so far, since the show is recorded at the end.
    StepSeconds(2.2);
    EXPECT_TRUE(TapPoint("PromoClose") && !TapPoint("PromoSkip"));
    EXPECT_THAT(reports, ElementsAre("show Success"));
    EXPECT_THAT(tracker->calls, ElementsAre("impression Ring Tower Interstitial"));
}

TEST_F(CrossPromoServiceTest, AVideoThatFailsToOpenClosesTheViewUnreported) {
    StartAndLoad();
    // Damaged after loading, so the ad still counts as available and the failure comes when the
    // player opens the file.
    DamageCachedVideos();
    module.ShowInterstitial();
    Step(5);
    EXPECT_FALSE(Scene::Current().Find("InterstitialView"));
    // The show was reported before the video failed, so a matching end must follow. No impression
    // is tracked, and the source is free again.
    EXPECT_THAT(reports, ElementsAre("show Success", "hide NotAvailable"));
    EXPECT_THAT(tracker->calls, testing::IsEmpty());
    EXPECT_FALSE(service.GetAdSource(AdType::Interstitial)->IsShowing());
}

TEST_F(CrossPromoServiceTest, AViewThatCannotOpenReportsAnEnd) {
    // Replaces the view's template with an empty one, so that the view cannot be built.
    WriteContent("InterstitialPromo/InterstitialView.json", "{}");
    StartAndLoad();
    module.ShowInterstitial();
    Step();
    EXPECT_THAT(reports, ElementsAre("show Success", "hide Error"));
    EXPECT_EQ(log.TakeExceptions().size(), 1u);
}

TEST_F(CrossPromoServiceTest, APromotionWithoutAUsableVideoIsPassedOver) {
    std::string promotions;
    // An error status, no address, a scheme that is not fetched, a body that breaks off, and at
    // last a good video. The address also serves as the app's name, so the tracker shows which
    // promotion was played.
    for (const std::string& url : {server.Url() + "/missing", std::string(), std::string("ftp://127.0.0.1/a"),
                                   server.Url() + "/cut", server.Url() + VideoPath})
        promotions +=
            fmt::format(R"({{"AppName": "{0}", "Arts": [{{"ContentType": "VIDEO", "PortraitUrl": "{0}"}}]}},)", url);
    // JSON allows no comma after the last element.
    promotions.pop_back();
    server.Script(CataloguePath, {.body = R"({"xPromo_Inter": [)" + promotions + "]}"});
    server.Script("/cut", {.body = "half", .isCutShort = true});
    network.Initialize();
    // The download queue tries an error status twice, a second apart, within each of the three attempts.
    EXPECT_THAT(PausesBetween("/missing", 5), ElementsAre(1, 1, 1, 2, 1));
    StartAndLoad();
    module.ShowInterstitial();
    StepSeconds(2.2);
    EXPECT_THAT(tracker->calls, ElementsAre(testing::HasSubstr(VideoPath)));
    EXPECT_TRUE(TapPoint("PromoClose")) << "it has no end card to skip to";
    // These promotions name no picture, so no card is requested.
    EXPECT_TRUE(server.Requests(CardPath).empty());
}

TEST_F(CrossPromoServiceTest, TheWidgetPlaysAndReportsOnlyWhenItIsDisabled) {
    abData->xPromoInGameCloseOnClick = true;
    StartAndLoad(AdType::InGameVideo);
    auto& widget = AddWidget();
    std::vector<std::string> results;
    widget.AdClosed.Subscribe([&](auto&, const AdImpressionResult& result) { results.push_back(result.ToString()); });
    StepSeconds(3);
    EXPECT_TRUE(widget.IsPlaying());
    SaveScreenshot("promo-widget");
    Tap("WidgetPlay");
    // The tap has hidden the widget, but the result is held back until the widget is disabled.
    EXPECT_TRUE(results.empty() && !TapPoint("WidgetBackground"));
    widget.Owner().SetActive(false);
    Step();
    EXPECT_THAT(results, ElementsAre("Status = 'Ok', Placement = MainMenu, Watched = False, Clicked = True"));
    // The show is tracked before the click here, and with nothing for the watched state, hence the
    // space at the end.
    EXPECT_THAT(tracker->calls,
                ElementsAre("impression Ring Tower MainMenu", "XPROMO_WINDOW_SHOW video_shown ", "click"));
    // The module's events stay silent for the widget.
    EXPECT_TRUE(reports.empty());
}

TEST_F(CrossPromoServiceTest, ASecondWidgetWaitsUntilTheFirstIsDestroyed) {
    StartAndLoad(AdType::InGameVideo);
    auto& first = AddWidget();
    StepSeconds(2);
    auto& second = AddWidget();
    StepSeconds(1);
    // The source serves one widget at a time; the second keeps waiting and starts by itself once
    // the first has gone.
    EXPECT_TRUE(first.IsPlaying() && !second.IsPlaying());
    first.Destroy();
    EXPECT_TRUE(StepUntil([&] { return second.IsPlaying(); }));
    // Destroys the second widget's whole screen at once. The source must be free immediately,
    // without another step.
    second.Owner().GetTransform().Parent()->Owner().DestroyNow();
    EXPECT_FALSE(service.GetAdSource(AdType::InGameVideo)->IsShowing());
}

TEST_F(CrossPromoServiceTest, TheWidgetStaysHiddenWhereItMayNotShow) {
    StartAndLoad(AdType::InGameVideo);
    // Adds a new widget for each setting and counts it as shown if it plays or can be tapped.
    const auto shows = [&] {
        auto& widget = AddWidget();
        Step(5);
        return widget.IsPlaying() || TapPoint("WidgetBackground");
    };
    abData->xPromoInGamePlacement = Placement::StartLevel;
    EXPECT_FALSE(shows());
    abData->xPromoInGamePlacement = Placement::MainMenu;
    // The player's level is 1, so a start level of 2 hides the widget and a start level of 1 lets
    // it appear.
    abData->xPromoInGameStartLevel = 2;
    EXPECT_FALSE(shows());
    abData->xPromoInGameStartLevel = 1;
    EXPECT_TRUE(shows());
}

TEST_F(CrossPromoServiceTest, TheWidgetGivesUpAVideoThatFailsToOpen) {
    StartAndLoad(AdType::InGameVideo);
    DamageCachedVideos();
    auto& widget = AddWidget();
    Step(5);
    // Unlike the interstitial, the widget has its failure tracked.
    EXPECT_THAT(tracker->calls, ElementsAre("XPROMO_WINDOW_SHOW Failed "));
    EXPECT_FALSE(service.GetAdSource(AdType::InGameVideo)->IsShowing() || TapPoint("WidgetBackground"));
    // With the widget gone, an ad must be available again two seconds later, so one bad file does
    // not block the type.
    widget.Destroy();
    StepSeconds(2);
    EXPECT_TRUE(service.IsAdAvailable(AdType::InGameVideo));
}

} // namespace
} // namespace brisklane::ads
