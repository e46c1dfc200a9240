/*
 * Covers the request for a rating, from the levels at which it appears to the text a player may
 * send. The popup tests win a first level to bring the popup up, answer it in different ways, and
 * end on the win screen with the ad lock released. They differ in whether the answer counts as a
 * rating. The validator tests need no game and check the text rules alone.
 */
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "game/data/DataHub.h"
#include "game/data/Paths.h"
#include "game/data/PrefsService.h"
#include "game/data/RateUsData.h"
#include "game/gui/FeedbackValidator.h"
#include "game/gui/RateUsService.h"
#include "tests/game/gui/ScreensFixture.h"

namespace brisklane::tests {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

class RateUsTest : public ScreensFixture {
protected:
    // The settings are changed after the start but before the win, so that the first level already
    // asks. A failed ASSERT here leaves only this helper, and the test itself goes on.
    void WinIntoPopup() {
        StartGame();
        DataHub::Instance().RateUs().UpdateFirstShowAndRepeats(1, 5);
        StartLevel();
        EndLevel(State::Win);
        ASSERT_THAT(Shown(), ElementsAre(Element::RateUsPopup));
    }

    void LeaveAndReturn() {
        for (const bool paused : {true, false}) {
            Application::SetPaused(paused);
            Step(3);
        }
    }

    // The lock must go along with the popup, or ads would stay blocked on the win screen.
    void ExpectClosed(bool wasRated) {
        EXPECT_THAT(Shown(), ElementsAre(Element::WinResult));
        EXPECT_THAT(ads->locks, IsEmpty());
        EXPECT_EQ(Hub().RateUsService().WasRated(), wasRated);
    }
};

TEST_F(RateUsTest, ItAsksAtTheFirstLevelAndAgainAfterEachPause) {
    struct Case {
        int first, pause;
        bool isEnabled, wasRated;
        std::vector<int> levels;
    };
    // With 3 and 5 it asks at 3, then at the first level more than 5 later, which is 9. With 10
    // and 2 the pause counts from zero, giving 3, 6 and 9, and level 10 is too close to 9 to ask
    // again.
    const Case cases[] = {
        {3, 5, true, false, {3, 9}}, {10, 2, true, false, {3, 6, 9}}, {3, 5, false, false, {}}, {3, 5, true, true, {}}};
    StartGame();
    for (const auto& [first, pause, isEnabled, wasRated, expected] : cases) {
        DataHub::Instance().RateUs().UpdateFirstShowAndRepeats(first, pause);
        DataHub::Instance().RateUs().SetEnableRateUs(isEnabled);
        Hub().PrefsService().SetBool("was_rated", wasRated);
        // Without this the level of the last popup would carry over into the next case and shift
        // its pause.
        Hub().PrefsService().DeleteKey("last_show_rate_us_on_level");
        std::vector<int> levels;
        for (int level = 1; level <= 10; ++level) {
            Player().SetModuleIndex(level);
            if (Hub().RateUsService().TryShowRateUs())
                levels.push_back(level);
        }
        EXPECT_EQ(levels, expected);
    }
}

TEST_F(RateUsTest, FourStarsOpenTheStoreAndComingBackLeadsToTheWinScreen) {
    WinIntoPopup();
    EXPECT_THAT(ads->locks, ElementsAre("Velspar.Gui.RateUsFeedbackPopupScreen"));
    EXPECT_FALSE(CanTap("RateButton"));
    // Leaving the app before any rating must not close the popup, which the taps below rely on.
    LeaveAndReturn();

    Tap("Star5");
    // A lower star after a higher one takes the choice back, so the fifth must empty again.
    Tap("Star4");
    EXPECT_TRUE(Find("Star4/Fill").IsActiveSelf());
    EXPECT_FALSE(Find("Star5/Fill").IsActiveSelf());
    Tap("RateButton");
    EXPECT_THAT(openedUrls, ElementsAre(RateUsService::UrlAndroid));
    // The popup waits behind the store and closes when the player comes back.
    EXPECT_THAT(Shown(), ElementsAre(Element::RateUsPopup));
    LeaveAndReturn();
    ExpectClosed(true);
}

TEST_F(RateUsTest, ThreeStarsTurnToAFormThatUndoesWhatIsNotAllowed) {
    WinIntoPopup();
    Tap("Star3");
    Tap("RateButton");
    // The card is still turning at 0.4 s, so the form takes no input yet. By 1.1 s it has moved
    // up.
    StepSeconds(0.4);
    const auto& field = Find<InputField>("FeedbackField");
    EXPECT_FALSE(field.IsFocused() || CanTap("SendButton"));
    StepSeconds(0.7);
    EXPECT_NEAR(Find("Card").GetTransform().Position().y, Find("Up").GetTransform().Position().y, 1e-3f);

    Press("! ");
    EXPECT_FALSE(CanTap("SendButton"));
    // Characters that would break the rules are dropped: the comma, the second space and the
    // exclamation mark go, while the single last space stays.
    Press("Too,  hot! ");
    EXPECT_EQ(field.GetText(), "Too hot ");
    Tap("SendButton");
    ExpectClosed(true);
    EXPECT_THAT(openedUrls, IsEmpty());
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(RateUsTest, ClosingBeforeTheFormIsFocusedDropsTheFocusAndIsNoRating) {
    WinIntoPopup();
    Tap("Star1");
    Tap("RateButton");
    Tap("CloseButton");
    // The wait gives a focus still pending from the turning card time to show itself after the
    // popup has gone.
    StepSeconds(1);
    ExpectClosed(false);
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(RateUsTest, ThePlainPopupFollowsTheSameRules) {
    // Replaces the screen's content before the game starts. This popup has no star to choose
    // first, so its button works at once.
    WriteContent(std::string(Paths::Screens::GetScreenPath(Element::RateUsPopup)) + ".json",
                 R"({"template": "Prefabs/Gui/Popups/Gui_Popups_rate_us"})");
    WinIntoPopup();
    EXPECT_THAT(ads->locks, ElementsAre("Velspar.Gui.RateUsPopupScreen"));
    Tap("RateButton");
    LeaveAndReturn();
    ExpectClosed(true);
}

TEST(FeedbackValidatorTest, InputIsWordsWithSingleSpaces) {
    // A trailing space is valid because the text is judged while it is typed, and the next word
    // may follow. Exactly 1000 characters pass and 1001 do not.
    for (const std::string& text : std::vector<std::string>{"", "a", "two words", "one-2_3 ", std::string(1000, 'a')})
        EXPECT_TRUE(FeedbackValidator::IsInputValid(text)) << text;
    for (const std::string& text :
         std::vector<std::string>{" ", " a", "a  b", "a!", "a\nb", "é", std::string(1001, 'a')})
        EXPECT_FALSE(FeedbackValidator::IsInputValid(text)) << text;
}

TEST(FeedbackValidatorTest, ANameIsTidiedAndThenJudged) {
    using FeedbackValidator::Error;
    // Outer spaces are cut first, so " ab " is judged as two characters. Format comes before
    // length: "a!" is just as short but reports its format. A tab is accepted among spaces, but
    // not as the sole gap between words.
    const std::tuple<const char*, FeedbackValidator::Error, std::optional<std::string>> cases[] = {
        {" ab ", Error::TooShort, {}},  {"a \t b c ", Error::None, "a b c"}, {"a!", Error::BadFormat, {}},
        {"a\tb", Error::BadFormat, {}}, {"   ", Error::IsEmpty, {}},
    };
    for (const auto& [text, error, expected] : cases) {
        // The old value proves that a failure clears the output instead of leaving it alone.
        std::optional<std::string> name = "stale";
        EXPECT_EQ(FeedbackValidator::TryGetName(text, name), error) << text;
        EXPECT_EQ(name, expected);
    }
}

} // namespace
} // namespace brisklane::tests
