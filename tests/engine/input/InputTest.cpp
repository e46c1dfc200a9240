/*
 * Tests how injected pointer, touch and key events are spread over frames. Injection queues events
 * and a step takes in as many as one frame can show, so that a press and its release, or two taps,
 * never merge. Watch turns each frame's pointer state into a short text that the tests compare.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace brisklane::tests {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// Steps, and gives for each frame the pointer's state and its x.
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> seen;
        while (frames-- > 0) {
            Step();
            seen.push_back(fmt::format("{}{}{}{}", Input::WasPointerPressed() ? "pressed " : "",
                                       Input::IsPointerHeld() ? "held " : "",
                                       Input::WasPointerReleased() ? "released " : "", Input::PointerPosition().x));
        }
        return seen;
    }
};

TEST_F(InputTest, TapsShorterThanAFrameAreEachSeenWhole) {
    for (const float x : {10.0f, 50.0f}) {
        // Both taps and the last move are queued before any frame runs.
        Input::InjectPointerDown({x, 0});
        Input::InjectPointerMove({x + 1, 0});
        Input::InjectPointerUp({x + 2, 0});
    }
    Input::InjectPointerMove({90, 0});

    // The press ends its frame's share of events. The move to 11 therefore falls into the same
    // frame as the release at 12 and is not seen by itself.
    EXPECT_THAT(Watch(5), ElementsAre("pressed held 10", "released 12", "pressed held 50", "released 52", "90"));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ThePointerFollowsOnlyTheFirstFinger) {
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouchEnabled(multiTouch);
        Input::InjectTouch(1, TouchPhase::Began, {10, 0});
        Input::InjectTouch(2, TouchPhase::Began, {20, 0});
        EXPECT_THAT(Watch(1), ElementsAre("pressed held 10"));
        EXPECT_EQ(Input::Touches().size(), multiTouch ? 2 : 1);

        Input::InjectTouch(2, TouchPhase::Moved, {25, 0});
        EXPECT_THAT(Watch(1), ElementsAre("held 10"));
        // With multi-touch the last touch is the second finger, which moved from 20 to 25. Without
        // it the first finger is the only one, and it stayed still.
        EXPECT_EQ(Input::Touches().back().delta.x, multiTouch ? 5 : 0);

        Input::InjectTouch(1, TouchPhase::Ended, {11, 0});
        // The second finger is still down, yet the pointer does not pass to it and rests where the
        // first one lifted.
        EXPECT_THAT(Watch(2), ElementsAre("released 11", "11"));
        // Lifts the remaining finger so that the next round starts with none down.
        Input::InjectTouch(2, TouchPhase::Ended, {25, 0});
        EXPECT_THAT(Watch(2), ElementsAre("11", "11"));
    }
}

TEST_F(InputTest, FingersLiftedTogetherEndInOneFrame) {
    // The four touches begin together and end together; the second step must show all four ends at
    // once, not one in each frame.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        for (int finger = 0; finger < 4; ++finger)
            Input::InjectTouch(finger, phase, {});

    Step(2);
    EXPECT_EQ(std::ranges::count(Input::Touches(), TouchPhase::Ended, &Touch::phase), 4);
}

TEST_F(InputTest, AResetHidesThePressAndItsRelease) {
    Input::InjectPointerDown({10, 0});
    Step();
    Input::Reset();
    EXPECT_FALSE(Input::WasPointerPressed());

    // The press was dropped by the reset, so its release must not be reported alone; only the
    // position is.
    Input::InjectPointerUp({10, 0});
    EXPECT_THAT(Watch(1), ElementsAre("10"));
}

TEST_F(InputTest, KeystrokesKeepTheirOrderAndLastOneFrame) {
    std::vector<Key> keys;
    Input::OnKey().Subscribe([&](Key key) { keys.push_back(key); });
    Input::InjectKeystroke("я");
    Input::InjectKeystroke(Key::Backspace);

    Step();
    EXPECT_THAT(Input::Keystrokes(), ElementsAre(Keystroke("я"), Keystroke(Key::Backspace)));
    Step();
    EXPECT_TRUE(Input::Keystrokes().empty());
    // The text keystroke appears in Keystrokes but not here: OnKey reports named keys.
    EXPECT_THAT(keys, ElementsAre(Key::Backspace));
}

} // namespace
} // namespace brisklane::tests
