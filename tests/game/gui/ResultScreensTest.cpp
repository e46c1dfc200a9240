/*
 * Takes the win and lose screens from the end of a level back to the menu, with ads that the test
 * finishes by hand. A test sets where the progress bar will stand after the win, lists the ad
 * placements that are ready, and then taps through the offers. Waits run until a button can be
 * tapped, because the buttons appear one after another during the animation. Rewards are checked
 * in the player's data and in the analytics events.
 */
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/flow/LevelService.h"
#include "tests/game/gui/ScreensFixture.h"

namespace brisklane::tests {
namespace {

using namespace game;
using core::AdActionResultType;
using testing::ElementsAre;
using testing::IsEmpty;

class ResultScreensTest : public ScreensFixture {
protected:
    void SetUp() override {
        StartGame();
        // A win adds 0.125 towards the Cup and a watched video makes that three times as much.
        // These are exact binary fractions, so most bar values below can be compared for equality.
        DataHub::Instance().IronsData().UpdateIronsInfo(R"({"Cup": 0.125})");
        DataHub::Instance().IronsData().UpdateBonusProgressMultiplier(3);
        ads->available = {"result_iron", "result_progress"};
    }

    /// Returns when the offer and its decline button are there.
    void WinWithBarAt(float progress) {
        // The aim is the bar after the win: 0.375 means it starts at 0.25.
        AimBarAt(progress);
        StartLevel();
        EndLevel(State::Win);
        Await("NoThanksButton");
    }

    void Await(const char* button) {
        // The button's name goes into the message, since a failure here ends only the helper and
        // not the test.
        ASSERT_TRUE(StepUntil([=] { return CanTap(button); }, 5)) << button;
    }

    void ExpectReturnToMenu() {
        ASSERT_TRUE(StepUntil([] { return CanTap("LaunchArea"); }, 1));
        EXPECT_THAT(Shown(), ElementsAre(Element::Menu));
        EXPECT_EQ(Hub().LevelService().ActiveLevel(), nullptr);
    }

    [[nodiscard]] std::vector<std::string> Rewards() const {
        // Keeps the events for video rewards alone, in the order they were sent.
        auto events = java->AnalyticsEvents();
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("af_mopub_video_reward"); });
        return events;
    }
};

TEST_F(ResultScreensTest, TheBarFillsThenTheOfferComesAndOnlyLaterItsDecline) {
    AimBarAt(0.375f);
    StartLevel();
    EndLevel(State::Win);
    EXPECT_EQ(TextOf("Title"), "LEVEL 1\nCOMPLETED!");
    // The bar is halfway from 0.25 to 0.375 here, at 0.3125, and the label cuts that down to 31.
    EXPECT_EQ(TextOf("Percent"), "31 %");
    EXPECT_EQ(Find<Image>("Before").FillAmount(), 0.25f);
    EXPECT_NEAR(Find<Image>("Won").FillAmount(), 0.3125f, 1e-4f);
    EXPECT_FALSE(CanTap("ProgressOfferButton"));
    EXPECT_EQ(Find("Confetti").GetTransform().Children().size(), 1U);

    // This stops just short of the decline button, and the 0.2 s that follow bring it in.
    StepSeconds(0.5 + DataHub::Instance().IronsData().SecondsToShowNoThanksButton());
    EXPECT_EQ(TextOf("ProgressOfferButton/Label"), "GET 3x\nPROGRESS");
    EXPECT_FALSE(CanTap("NoThanksButton"));
    StepSeconds(0.2);

    // The ad is made ready this late so that it can only belong to the way out. An ad that ends in
    // an error must still let the player leave.
    ads->available.insert("AfterResult");
    Tap("NoThanksButton");
    StepSeconds(1);
    EXPECT_EQ(Controller().CurrentGameState(), State::Win);
    ads->Finish(AdActionResultType::Error);
    ExpectReturnToMenu();
    EXPECT_EQ(Player().NextIronProgress(), 0.375f);
}

TEST_F(ResultScreensTest, OnlyAWatchedVideoAddsProgress) {
    WinWithBarAt(0.375f);
    Tap("ProgressOfferButton");
    EXPECT_FALSE(CanTap("NoThanksButton"));
    ads->Finish(AdActionResultType::Skip);
    EXPECT_EQ(TextOf("ProgressOfferButton/Label"), "GET 3x\nPROGRESS");
    EXPECT_THAT(Rewards(), IsEmpty());

    Tap("ProgressOfferButton");
    ads->Finish(AdActionResultType::Success);
    Step();
    EXPECT_EQ(PlayingCount("win_result_iron_loading"), 1);
    Await("ContinueButton");
    // The win gave 0.125 and the video adds two more shares: 0.375 + 0.25 = 0.625, shown as 62.
    // Each part of the bar has its own image, so "Won" stays at 0.375.
    EXPECT_EQ(TextOf("Percent"), "62 %");
    EXPECT_EQ(Find<Image>("Won").FillAmount(), 0.375f);
    EXPECT_EQ(Find<Image>("Bonus").FillAmount(), 0.625f);
    EXPECT_THAT(Rewards(), ElementsAre(testing::HasSubstr("placement=result_progress reward=Default")));

    ads->available.insert("result_continue");
    Tap("ContinueButton");
    ads->Finish(AdActionResultType::Skip);
    ExpectReturnToMenu();
    // The skipped video was really shown, so the progress placement appears twice for one reward.
    EXPECT_THAT(ads->shown, ElementsAre("result_progress", "result_progress", "result_continue"));
}

TEST_F(ResultScreensTest, ABonusThatFillsTheBarLeadsToASecondVideoForTheIron) {
    // The bonus would take the bar to 1.125, past full, which opens the iron offer in place of the
    // continue button.
    WinWithBarAt(0.875f);
    Tap("ProgressOfferButton");
    ads->Finish(AdActionResultType::Success);
    Await("IronOfferButton");
    EXPECT_EQ(TextOf("Title"), "NEW IRON\nOPENED!");

    // A skipped video must not reveal the iron a second time.
    Tap("IronOfferButton");
    ads->Finish(AdActionResultType::Skip);
    ASSERT_EQ(Find("Preview").GetTransform().Children().size(), 1U);
    const Transform& preview = *Find("Preview").GetTransform().Children()[0];
    const Quaternion before = preview.LocalRotation();
    StepSeconds(1);
    // One second of turning equals the speed in degrees per second, provided it is less than half
    // a turn.
    EXPECT_NEAR(Angle(before, preview.LocalRotation()), DataHub::Instance().IronsData().PreviewIronRotateSpeed(), 0.1f);

    Tap("IronOfferButton");
    ads->Finish(AdActionResultType::Success);
    Await("GetIronButton");
    Tap("GetIronButton");
    ExpectReturnToMenu();
    EXPECT_EQ(Player().CurrentIronType(), IronType::Cup);
    EXPECT_THAT(Rewards().back(), testing::HasSubstr("placement=result_iron reward=Cup"));
}

TEST_F(ResultScreensTest, DecliningAFullBarSkipsTheIron) {
    WinWithBarAt(1);
    Tap("NoThanksButton");
    ExpectReturnToMenu();
    EXPECT_EQ(Player().CurrentIronType(), IronType::Default);
    // Declining gives the Cup up: the next goal is the iron after it, and the bar starts from
    // zero.
    EXPECT_EQ(Player().NextIronType(), IronType::Mouse);
    EXPECT_EQ(Player().NextIronProgress(), 0);
}

TEST_F(ResultScreensTest, AFullBarIsEmptiedWhenTheScreenClosesEvenDuringItsAnimation) {
    AimBarAt(1);
    StartLevel();
    EndLevel(State::Win);
    // Closing the screen from outside empties the bar as well, but is no refusal, so the Cup
    // remains the next goal.
    Screens().HideCurrent();
    StepSeconds(5);
    EXPECT_EQ(Player().NextIronType(), IronType::Cup);
    EXPECT_EQ(Player().NextIronProgress(), 0);
}

TEST_F(ResultScreensTest, ARequestWaitsForItsVideoAndTheBannerMakesWayUntilItEnds) {
    // The offer's own placement is missing at first, so the tap can only wait for it. Another
    // placement being ready must not serve instead.
    ads->available = {"Default"};
    ads->hasBanner = true;
    WinWithBarAt(0.25f);
    Tap("ProgressOfferButton");
    StepSeconds(2);
    EXPECT_EQ(TextOf("ProgressOfferButton/Label"), "DOWNLOADING\nVIDEO");
    EXPECT_FALSE(CanTap("ProgressOfferButton") || ads->hasBanner);

    ads->available.insert("result_progress");
    Step(2);
    // With the placement gone again, the second request has to wait like the first.
    ads->available.erase("result_progress");
    ads->Finish(AdActionResultType::Error);
    EXPECT_TRUE(ads->hasBanner);

    Await("NoThanksButton");
    Tap("ProgressOfferButton");
    // Declining drops the waiting request. Its video becomes ready right afterwards and still must
    // not open, so the list below has the placement just once.
    Tap("NoThanksButton");
    ads->available.insert("result_progress");
    ExpectReturnToMenu();
    EXPECT_THAT(ads->shown, ElementsAre("result_progress", "Default", "Default"));
}

TEST_F(ResultScreensTest, OfflineTheOfferDoesNothingUntilTheNetworkReturns) {
    phone->network.SetOnline(false);
    WinWithBarAt(0.25f);
    EXPECT_TRUE(Find("ProgressOfferButton/Sign/Unavailable").IsActiveSelf());
    Tap("ProgressOfferButton");
    EXPECT_THAT(ads->shown, IsEmpty());

    phone->network.SetOnline(true);
    Step(2);
    EXPECT_TRUE(Find("ProgressOfferButton/Sign/Available").IsActiveSelf());
    // The network changes again just as the screen closes. No expectation follows, because the
    // steps are there to show that a late change does no harm.
    phone->network.SetOnline(false);
    Screens().HideCurrent();
    Step(2);
}

TEST_F(ResultScreensTest, TheButtonsMoveUpFromAnUnsafeBottomEdge) {
    // This lifts the safe area 30 pixels from the bottom of a window 960 high.
    Controller().SetNewSafeArea({0, 30, 540, 930});
    WinWithBarAt(0.25f);
    EXPECT_LT(glm::distance(Find("Buttons").GetTransform().Position(), Find("SafeButtons").GetTransform().Position()),
              1e-4f);
}

TEST_F(ResultScreensTest, TheLoseScreenLeavesOnceWithOrWithoutAnInterstitial) {
    StartLevel();
    EndLevel(State::Lose);
    Tap("CloseButton");
    ExpectReturnToMenu();

    ads->available.insert("AfterResult");
    StartLevel();
    EndLevel(State::Lose);
    Tap("CloseButton");
    // The button is dead while the ad is up, so a second tap cannot leave the screen twice.
    EXPECT_FALSE(CanTap("CloseButton"));
    ads->Finish(AdActionResultType::Success);
    ExpectReturnToMenu();
    EXPECT_EQ(Player().ModuleIndex(), 0);
}

} // namespace
} // namespace brisklane::tests
