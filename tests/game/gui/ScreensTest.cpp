/*
 * Checks the menu, popups, HUD, fade, floating messages and effects in the running game, by what
 * is shown and what can be tapped. SetUp brings each test to the menu with the splash gone. The
 * tests then act through taps or the hub's services and advance the game themselves, so the waits
 * between checks are matched to the animations and replies under test.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Screen.h"
#include "engine/resources/Resources.h"
#include "game/audio/SoundsService.h"
#include "game/audio/VibrationService.h"
#include "game/data/Paths.h"
#include "game/flow/LevelService.h"
#include "game/gui/FloatingMessage.h"
#include "game/gui/NoticePopups.h"
#include "game/gui/SafeArea.h"
#include "game/gui/WearIroningProgress.h"
#include "game/hub/IVfxService.h"
#include "game/obstacles/ReplayController.h"
#include "game/ua/UaServiceImpl.h"
#include "platform/privacy/PrivacyPrefs.h"
#include "tests/game/gui/ScreensFixture.h"
#include "tools/bench/allocations/Allocations.h"
#include "uatools/devmenu/DevCanvas.h"

namespace brisklane::tests {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using enum GuiElementType;

class ScreensTest : public ScreensFixture {
protected:
    void SetUp() override { StartGame(); }

    void OpenSettings() {
        Tap("SettingsButton");
        StepSeconds(0.4);
    }
    // The cast throws std::bad_cast if the hub holds another implementation.
    static UaServiceImpl& Ua() { return dynamic_cast<UaServiceImpl&>(Hub().UaService()); }
};

TEST_F(ScreensTest, AScreenReplacesTheOthersWhilePopupsPileUpUntilClosedByType) {
    // The same popup type may be open twice; both copies count in the order below.
    for (const GuiElementType popup : {Message, NoInternetPopup, Message})
        Screens().ShowPopup(popup);
    EXPECT_EQ(Screens().ShowScreen(FoldThings).GetTransform().Parent(), &Controller().GuiRoot());
    EXPECT_THAT(Shown(), ElementsAre(FoldThings, Message, NoInternetPopup, Message));

    // Closing by type takes both messages at once, and closing a type that is not open changes
    // nothing.
    Screens().ClosePopup(Message);
    Screens().ClosePopup(SettingsPopup);
    EXPECT_THAT(Shown(), ElementsAre(FoldThings, NoInternetPopup));
    // The old screen is already gone when the unknown type throws, so only the popup remains.
    EXPECT_THROW(Screens().ShowScreen(None), KeyNotFoundError);
    EXPECT_THAT(Shown(), ElementsAre(NoInternetPopup));
}

TEST_F(ScreensTest, TheUaSwitchHidesOnlyTheScreensThatFollowItAndItsPanelHoldsTheStart) {
    uatools::devmenu::DevCanvas::OnDevContentEnable().Raise(true);
    Tap("LaunchArea");
    EXPECT_EQ(Controller().CurrentGameState(), State::Menu);

    // With the menu behind them these five make six elements. Switching the GUI off leaves two,
    // and switching it on brings back all six, so the others were hidden rather than closed.
    for (const GuiElementType popup : {SettingsPopup, RateUsPopup, Message, NoInternetPopup, DataDeletedPopup})
        Screens().ShowPopup(popup);
    Step();
    Ua().SetGuiEnabled(false);
    EXPECT_THAT(Shown(), ElementsAre(SettingsPopup, RateUsPopup));
    Ua().SetGuiEnabled(true);
    EXPECT_EQ(Shown().size(), 6U);
}

TEST_F(ScreensTest, TheFadeBlocksTapsUntilItHasGone) {
    int completions = 0;
    Screens().ShowTransitionFade(0.5f, [&] { ++completions; });
    // Taps are blocked from the first moment of the fade, before any time has passed.
    EXPECT_FALSE(CanTap("LaunchArea"));
    StepSeconds(0.5);
    EXPECT_EQ(Find<Image>("Curtain").Alpha(), 1);

    Screens().HideTransitionFade(0.5f, [&] { ++completions; });
    // At 0.4 of the 0.5 seconds the curtain still blocks; only its full end frees the menu.
    StepSeconds(0.4);
    EXPECT_FALSE(CanTap("LaunchArea"));
    StepSeconds(0.1);
    EXPECT_TRUE(CanTap("LaunchArea"));
    EXPECT_EQ(completions, 2);
}

TEST_F(ScreensTest, TheMenuKeepsToTheSafeAreaThroughResizesThatItDidNotSee) {
    int resolutionChanges = 0;
    CanvasHelper::OnResolutionChange().Subscribe([&] { ++resolutionChanges; });
    OpenSettings();
    // The menu is hidden behind the settings while the display changes, so it has to catch up when
    // it returns. The anchors are shares of the new height: 25 / 600 = 0.041667 and (25 + 525) /
    // 600 = 0.916667.
    Display::Current()->Resize(270, 600);
    Screen::SetSafeArea(Rect{0, 25, 270, 525});
    Step();
    Tap("CloseButton");
    EXPECT_NEAR(Find<RectTransform>("Safe").AnchorMin().y, 0.041667f, 1e-5f);
    EXPECT_NEAR(Find<RectTransform>("Safe").AnchorMax().y, 0.916667f, 1e-5f);

    CanvasHelper::SafeAreaChanged();
    EXPECT_NEAR(ScreenRectOf(Controller().GuiSafeRoot()).height, 525, 0.01f);
    // The resize and the safe area's change raise this event once between them.
    EXPECT_EQ(resolutionChanges, 1);
    EXPECT_FALSE(CanvasHelper::IsLandscape());
}

TEST_F(ScreensTest, TheHudShowsTheLevelItsGarmentsAndTheirProgress) {
    // The index counts from zero and the label from one, hence level 5.
    Player().SetModuleIndex(4);
    StartLevel();
    EXPECT_THAT(Shown(), ElementsAre(Game));
    EXPECT_FALSE(CanTap("LaunchArea"));
    EXPECT_EQ(TextOf("Level"), "LEVEL 5");

    LevelDef& level = *Hub().LevelService().ActiveLevel();
    level.GetCurrentWearDef().CompleteImmediately();
    Step();
    EXPECT_EQ(TextOf("Percent"), "100%");
    // The label rounds down, so 99.9% reads 99% and does not claim a finished garment, while the
    // bar takes the exact value.
    Find<WearIroningProgress>("Hud").SetIroningProgress(0.999f);
    EXPECT_EQ(TextOf("Percent"), "99%");
    EXPECT_EQ(Find<Image>("Bar/Fill").FillAmount(), 0.999f);

    ASSERT_TRUE(StepUntil([&] { return level.WearIndex() == 1; }));
    std::vector<std::string> faces;
    for (const Transform* icon : Find("Garments").GetTransform().Children())
        faces.push_back(icon->Owner().GetComponentInChildren<Image>()->Owner().Name());
    // The first garment is done and the second is current. Resizing fills the rest: four garments
    // would give Done, Current, Waiting, Waiting.
    std::vector<std::string> expected{"Done", "Current"};
    expected.resize(level.WearCount(), "Waiting");
    EXPECT_EQ(faces, expected);
}

TEST_F(ScreensTest, FloatingMessagesRiseFadeStayOnScreenAndAreReused) {
    using namespace FloatingMessageFactory;
    // The point is only 5 pixels from the right edge at 540, so a message centred there would run
    // off the screen and must be moved inwards.
    const Vector3 nearEdge = Controller().MainCamera().ScreenToWorldPoint({535, 300, 5});
    FloatingMessage& first = CreateMessageAtWorldPosition("Well Done!", Paths::Gui::FloatingMessageAnnouncer, nearEdge);
    FloatingMessage& second = CreateMessageAtGuiCenter("Neat!", Paths::Gui::FloatingMessageAnnouncer);
    EXPECT_NE(&first, &second);
    const Canvas& canvas = Canvas::Of(first.GetTransform());
    const Vector2 start = canvas.WorldToScreen(first.GetTransform().Position());
    EXPECT_NEAR(start.y, 300, 0.1f) << "it starts beside the point, as far in as it must";
    EXPECT_LT(start.x, 535);
    const Text& label = *first.Owner().GetComponentInChildren<Text>();
    EXPECT_LT(canvas.WorldToScreen(label.GetTransform().Position()).x + label.Measure(0).preferred / 4, 540);

    StepSeconds(0.75);
    // It rises 150 units a second, so 112.5 by now. After another 0.75 seconds the messages have
    // run out and can be reused.
    EXPECT_NEAR(second.GetTransform().LocalPosition().y, 150 * 0.75f, 0.1f);
    EXPECT_NEAR(second.Alpha(), 0.75f, 0.01f);
    StepSeconds(0.75);
    EXPECT_FALSE(first.Owner().IsActiveInHierarchy());
    const FloatingMessage& third = CreateMessageAtGuiCenter("Perfect!", Paths::Gui::FloatingMessageAnnouncer);
    // Either of the finished messages may come back, and the alpha it lost while fading must be
    // restored to 1.
    EXPECT_TRUE(&third == &first || &third == &second);
    EXPECT_EQ(third.Alpha(), 1);
}

TEST_F(ScreensTest, TheSettingsSwitchesAreStoredAndShownAgain) {
    OpenSettings();
    EXPECT_THAT(Shown(), ElementsAre(SettingsPopup));
    EXPECT_FALSE(CanTap("LaunchArea"));
    // One tap mutes the sound; two taps on vibration leave it as it was. Reopening the popup then
    // shows whether the buttons follow the stored values.
    for (const char* button : {"SoundButton", "VibrationButton", "VibrationButton", "CloseButton"})
        Tap(button);
    EXPECT_THAT(Shown(), ElementsAre(Menu));
    EXPECT_TRUE(Hub().SoundsService().IsMuteSounds());
    EXPECT_FALSE(Hub().VibrationService().IsVibrationDisabled());

    OpenSettings();
    EXPECT_TRUE(Find("SoundButton/Off").IsActiveSelf());
    EXPECT_TRUE(Find("VibrationButton/On").IsActiveSelf());
}

TEST_F(ScreensTest, AButtonShrinksWhilePressedAndClicksAloudEvenAsItClosesItsScreen) {
    const Transform& button = Find("SettingsButton").GetTransform();
    Input::InjectPointerDown(PointIn(button.Owner()));
    StepSeconds(0.5);
    EXPECT_LT(button.LocalScale().x, 1);
    // Releasing at the held position completes the click, which opens the settings and hides the
    // menu. The sound must outlast the button's own screen.
    Input::InjectPointerUp(Input::PointerPosition());
    Step();
    EXPECT_EQ(PlayingCount("ui_button_click"), 1);
}

TEST_F(ScreensTest, TheTermsLinkOpensThePageOrSaysWhyItCannot) {
    OpenSettings();
    Tap("TermsButton");
    EXPECT_THAT(openedUrls, ElementsAre(server.Url() + "/terms_and_policy"));

    // With this user id set, the link asks the server before opening a page, so the scripted
    // failure leads to a message instead.
    platform::PrivacyPrefs::UserId.Set("unknown");
    server.Script("/privacy", {.status = 500});
    Tap("TermsButton");
    EXPECT_TRUE(Find("TermsButton/Loading").IsActiveSelf());
    ASSERT_TRUE(StepUntil([] { return Shown().back() == Message; }));
    EXPECT_FALSE(Find("TermsButton/Loading").IsActiveSelf());
    Step();
    // An empty text is refused with a log entry, and the earlier message stays in place.
    Find<MessagePopup>("Gui_Popups_message").SetMessage("");
    EXPECT_TRUE(log.Contains("You must set message"));
    EXPECT_THAT(TextOf("Message"), testing::HasSubstr("try again"));
    Tap("OkButton");

    phone->network.SetOnline(false);
    Tap("TermsButton");
    EXPECT_THAT(Shown(), ElementsAre(SettingsPopup, NoInternetPopup));
    // The phone is still offline here; the button closes the notice all the same.
    Tap("RetryButton");
    EXPECT_THAT(Shown(), ElementsAre(SettingsPopup));
    // Only the very first tap opened a page; neither the failed request nor the offline tap added
    // one.
    EXPECT_EQ(openedUrls.size(), 1U);
}

TEST_F(ScreensTest, ATermsReplyForAClosedPopupIsDropped) {
    platform::PrivacyPrefs::UserId.Set("someone");
    server.Script("/privacy", {.body = "token"});
    OpenSettings();
    Tap("TermsButton");
    // The popup goes while its request is under way. The request still reaches the server, but its
    // reply may open neither a page nor a message.
    Screens().ClosePopup(SettingsPopup);
    StepSeconds(1);
    EXPECT_EQ(server.Requests("/privacy/api/user/token").size(), 1U);
    EXPECT_THAT(openedUrls, IsEmpty());
    // Closing through the service does not bring the menu back, as the popup's own close button
    // does, so nothing is shown.
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ScreensTest, EffectsRemoveThemselvesAndCanBeReplayedAndTriggered) {
    // The particles do not play by themselves and the animator leaves Idle only on its trigger, so
    // the three particles prove the replay and the Going state proves the trigger.
    WriteContent("Widget.json", R"({"components": [
      {"type": "ParticleSystem", "playOnEnable": false, "loop": false, "bursts": [[0, 3]]},
      {"type": "ReplayController", "particleSystems": ["#"]},
      {"type": "Animator", "states": [{"name": "Idle"}, {"name": "Going", "trigger": "Go"}]},
      {"type": "AnimationTrigger", "triggerName": "Go"}]})");
    SceneObject& widget = Instantiate(Resources::RequireTemplate("Widget"));
    widget.RequireComponent<ReplayController>().Replay();
    Hub().VfxService().CreateVfx(VfxType::ConfettiUi, widget.GetTransform());
    Step();
    EXPECT_EQ(widget.RequireComponent<ParticleSystem>().ParticleCount(), 3U);
    EXPECT_EQ(widget.RequireComponent<Animator>().StateName(), "Going");
    // The confetti is the widget's only child. It lasts about seven seconds: still there just
    // before, gone just after.
    StepSeconds(6.9);
    EXPECT_EQ(widget.GetTransform().Children().size(), 1U);
    StepSeconds(0.2);
    EXPECT_THAT(widget.GetTransform().Children(), IsEmpty());
}

TEST_F(ScreensTest, LayingOutAndPaintingASteadyScreenAllocatesNothing) {
    Screens().ShowPopup(RateUsPopup);
    // The popup's entrance must be over, or the frames would not be steady.
    StepSeconds(1);
    Canvas& canvas = Canvas::Of(Controller().GuiPopupsRoot());
    const auto frame = [&] {
        UpdateLayout(canvas.GetTransform());
        canvas.Paint();
        static_cast<void>(EventSystem::Raycast({270, 480}));
    };
    // One uncounted frame comes first, so that work done only once, such as filling caches, is not
    // charged to the steady state.
    frame();
    EXPECT_EQ(tools::CountAllocations(frame), 0U);
}

} // namespace
} // namespace brisklane::tests
