/*
 * Runs the simulated ads on an offscreen display and works them like a player, by tapping objects
 * and reading pixels. The fixture registers the drawing types and attaches the display before it
 * runs the start-up queue, so the tests begin with a finished start. Screenshots, scene objects
 * and the answers to requests tell whether an ad is there and how it ended. Two plain tests at the
 * end check the banner's layout and the timer without the fixture.
 */
#include "tests/ads/AdsTest.h"

#include "ads/simulated/AdvertisingEditorCanvas.h"
#include "ads/simulated/EditorAdvertisingServiceImplementor.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"

namespace brisklane::tests {
namespace {

using enum AdActionResultType;
using enum AdModule;

class SimulatedAdsTest : public AdsTest {
protected:
    SimulatedAdsTest() {
        RegisterRenderTypes();
        RegisterAnimationTypes();
        RegisterUiTypes();
        runtime->Attach<Display>(DisplayOptions{.offscreen = true}).SetDrawingEnabled(false);
        // Replaces the list before `Start`, which then puts the mediation in front. Unless a test
        // loads something there, the ads come from the simulated network.
        settings->adServices = {std::make_shared<EditorAdvertisingServiceImplementor>(
            AdvertisingEditorSettings{{Banner, Interstitial, RewardedVideo}})};
        Start();
    }

    /// False when the object is not there to be tapped.
    bool Tap(std::string_view name) {
        // A missing object, or one without a point that can be tapped, sends no input at all.
        // After a tap the frames let the interface react before the caller looks.
        const SceneObject* object = Scene::Current().Find(name);
        const auto point = object ? EventSystem::FindTapPoint(*object) : std::nullopt;
        if (point) {
            Input::InjectPointerDown(*point);
            Input::InjectPointerUp(*point);
            Step(6);
        }
        return point.has_value();
    }

    static Picture Screenshot(const std::string& name) {
        // Pictures are saved just when the variable names a folder. The comparison in the tests
        // uses the returned picture and does not depend on it.
        if (const char* shots = std::getenv("BRISKLANE_SHOTS"))
            Display::Current()->SaveScreenshot(std::filesystem::path(shots) / (name + ".png"));
        return Display::Current()->Screenshot();
    }
};

TEST_F(SimulatedAdsTest, BannerAppearsAfterASecondScaledToTheWindow) {
    const Picture bare = Screenshot("no-ad");
    EXPECT_FALSE(IsAvailable(RewardedVideo));
    StepSeconds(1.2);
    const Picture shown = Screenshot("banner");
    // Half of the 960 by 150 layout with its margin of 44, which gives 480 by 75 and 22. From 30,
    // a width of 480 puts the middle at 270, the column compared below.
    EXPECT_EQ(ScreenRectOf(Scene::Current().Find("AdBanner")->GetTransform()), (Rect{30, 22, 480, 75}));
    EXPECT_NE(shown.At(270, 26), bare.At(270, 26));

    manager->TryHideAdByModule(Banner);
    Settle();
    EXPECT_TRUE(Screenshot("no-ad").texels == bare.texels);
}

TEST_F(SimulatedAdsTest, FullScreenAdSucceedsOnlyWhenWatchedToItsEnd) {
    struct Case {
        AdModule module;
        double seconds;
        AdActionResultType result;
    };
    StepSeconds(1.2);
    // Fifteen seconds make a success and fourteen do not. A video can be closed at once, while an
    // interstitial offers its button later, but before the fifth second is over.
    for (const Case& given : {Case{RewardedVideo, 0, Skip},
                              {RewardedVideo, 15, Success},
                              {Interstitial, 15, Success},
                              {RewardedVideo, 14, Skip},
                              {Interstitial, 5, Skip}}) {
        // This placement ignores the waiting time between ads, so the cases can follow each other
        // directly.
        Request(given.module, given.module == Interstitial ? "9ChestInterstitial" : "result_iron");
        EXPECT_EQ(Scene::Current().Find("AdBanner"), nullptr);
        // The tap is tried for interstitials alone, because a video's button is already there and
        // would close the ad.
        EXPECT_FALSE(given.module == Interstitial && Tap("AdCloseButton"));
        StepSeconds(given.seconds);
        EXPECT_GT(Screenshot(EnumName(given.module)).At(5, 480).b, 200);

        // Stops the test if the button is missing, since the ad would stay open and spoil the
        // cases that follow.
        ASSERT_TRUE(Tap("AdCloseButton"));
        EXPECT_EQ(TakeResults(), Results{given.result});
        EXPECT_NE(Scene::Current().Find("AdBanner"), nullptr);
    }
}

TEST_F(SimulatedAdsTest, MediationPanelWorksTheBridge) {
    Instantiate(Resources::RequireTemplate("Ui/EventSystem"));
    Instantiate(Resources::RequireTemplate("Prefabs/Ads/TestMoPub"));
    Load(Ad::Video);
    Screenshot("mediation-panel");
    ASSERT_TRUE(Tap("Show Video"));
    EXPECT_EQ(java->Of("QvMoPubManagerShowVideo").size(), 1);
    // The bridge writes this line in debug builds and must stay silent in others.
    EXPECT_EQ(log.Contains("OnMoPubAdShow: AdType = RewardedVideo; AdId = placeholder-video-unit; Result = Success;"),
              IsDebugBuild);
}

TEST(BannerView, LayoutFollowsSizeDensityAndPosition) {
    using Settings = AdvertisingEditorSettings;
    struct Case {
        Settings::BannerPosition position;
        int density;
        Vector2 size, anchor, shift;
    };
    using enum Settings::BannerPosition;
    // The shift leads from the anchor to the banner's middle: half the height plus 44 from the
    // bottom, or plus 63 from the top, and half the width at a corner. The size steps up between
    // densities 400 and 401, and a density of 0 gets the middle size.
    for (const Case& given : {Case{Bottom, 0, {960, 150}, {0.5, 0}, {0, 75 + 44}},
                              {Top, 400, {640, 100}, {0.5, 1}, {0, -50 - 63}},
                              {TopLeft, 401, {960, 150}, {0, 1}, {480, -75 - 63}},
                              {BottomRight, 568, {1280, 200}, {1, 0}, {-640, 100 + 44}}}) {
        const auto layout =
            BannerView::GetBannerSettings({.position = given.position}, {Settings::DeviceDPI::None, given.density});
        EXPECT_EQ(std::tie(layout.size, layout.anchor, layout.positionShift),
                  std::tie(given.size, given.anchor, given.shift));
    }
}

TEST(SimpleTimer, FiresOnceAtZeroOrBelow) {
    // One second passes with each update. Durations of -1 and 0 have fired after the first, 1.5
    // and 2 fire at the second, where 2 lands exactly on zero. The third update must not fire
    // again.
    for (const float duration : {-1.0f, 0.0f, 1.5f, 2.0f}) {
        int calls = 0;
        SimpleTimer timer(duration, [&] { ++calls; });
        timer.CustomUpdate(1);
        EXPECT_EQ(calls, duration <= 0);
        timer.CustomUpdate(1);
        timer.CustomUpdate(1);
        EXPECT_EQ(calls, 1);
    }
}

} // namespace
} // namespace brisklane::tests
