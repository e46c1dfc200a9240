/*
 * Steps the clock by whole frames and compares the values that tweens write to a transform with
 * values worked out by hand. The fixture supplies the box to move and a counter to pass as a
 * callback, so a test can tell a tween that completed from one that was stopped. Unless a test
 * picks an easing, the expected numbers follow OutQuad, 1 - (1 - t)².
 */
#include "engine/tween/Tween.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace brisklane::tests {
namespace {

struct TweenTest : EngineTest {
    // Initialised after the EngineTest base, so the engine is set up before the object is created.
    Transform& box = SceneObject::Create("Box").GetTransform();
    int completions = 0;
    Action<> count = [this] { ++completions; };
};

TEST(Ease, EveryEasingIsContinuousAndTheKnownOnesHaveTheirValues) {
    for (const Ease ease : EnumValues<Ease>())
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.03) << EnumName(ease);
    // At 0.25, InQuad is 0.25² and OutQuad 1 - 0.75²; InOutCubic is 4 * 0.25³ and OutSine the sine
    // of pi / 8.
    for (const auto& [ease, expected] : {std::pair{Ease::InQuad, 0.0625},
                                         {Ease::OutQuad, 0.4375},
                                         {Ease::InOutCubic, 0.0625},
                                         {Ease::OutSine, 0.38268}})
        EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-4) << EnumName(ease);
}

TEST_F(TweenTest, EasesOutByDefaultAndLandsExactlyOnTimeAtAnyFrameRate) {
    for (const int rate : {10, 60, 144}) {
        Application::SetTargetFrameRate(rate);
        box.SetPosition({});
        completions = 0;
        const Tween tween = Tweens::Move(box, {0.7f, 0, 0}, 1).OnComplete(count);
        StepSeconds(0.5);
        // Halfway through, OutQuad has covered 0.75 of the way, and 0.75 * 0.7 is 0.525.
        EXPECT_NEAR(box.Position().x, 0.525, 1e-4);
        EXPECT_NEAR(tween.Elapsed(), 0.5, 1e-4);
        // Stops one frame short of the full second, so the next step has to be the one that
        // completes it.
        Step(rate / 2 - 1);
        EXPECT_EQ(completions, 0);
        Step();
        EXPECT_EQ(box.Position().x, 0.7f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween);
    }
}

TEST_F(TweenTest, ASequenceCarriesLeftoverTimeAndReadsEachStartWhenItIsReached) {
    // Frames of 0.25 seconds are coarser than the parts, so boundaries fall inside a frame.
    Application::SetTargetFrameRate(4);
    float heightAtCallback = 0;
    const Sequence sequence = Tweens::MakeSequence(box)
                                  .Append(Tweens::LocalMoveY(box, 1, 0.3f))
                                  .AppendCallback([&] { heightAtCallback = box.LocalPosition().y; })
                                  .Append(Tweens::LocalMoveY(box, 2, 0.4f).SetRelative().SetEase(Ease::Linear))
                                  .Join(Tweens::LocalRotate(box, {0, 340, 0}, 0.4f).SetEase(Ease::Linear))
                                  .AppendInterval(0.2f)
                                  .Insert(0.1f, Tweens::Scale(box, Vector3(2), 0.1f));
    sequence.OnComplete(count);
    // 0.3 + 0.4 + 0.2: the joined rotation runs beside the second move, and the inserted scale
    // ends at 0.2.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.9f);

    // Now at 0.5 seconds. The first move ended at 0.3 with height 1, and the second is 0.2 of 0.4
    // in, so half of its relative 2 is added.
    Step(2);
    EXPECT_EQ(heightAtCallback, 1);
    EXPECT_NEAR(box.LocalPosition().y, 2, 1e-4);
    // The turn to 340 takes the short way, -20 degrees; half of it is -10, read as 350.
    EXPECT_NEAR(box.LocalEulerAngles().y, 350, 1e-2);
    EXPECT_EQ(box.LocalScale(), Vector3(2));
    Step();
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AnEndlessSequenceRepeatsWithoutDrift) {
    const Tween loop = Tweens::MakeSequence(box)
                           .Append(Tweens::Move(box, {1, 0, 0}, 0.35f).SetEase(Ease::Linear))
                           .Append(Tweens::Move(box, {0, 0, 0}, 0.35f).SetEase(Ease::Linear))
                           .AppendCallback(count)
                           .SetLoops(Tween::Endless);
    // A round takes 0.7 seconds, so 100 rounds end at 70 and the box is 0.1 seconds into the next.
    StepSeconds(70.1);
    EXPECT_EQ(completions, 100);
    EXPECT_NEAR(box.Position().x, 0.1 / 0.35, 1e-3);
}

TEST_F(TweenTest, KillingStopsInPlaceOrCompletesOnce) {
    Tweens::Move(box, {1, 0, 0}, 1).OnComplete(count);
    StepSeconds(0.5);
    Tweens::Kill(box);
    StepSeconds(1);
    // The value of OutQuad at half time: killing neither moves the box on nor calls the callback.
    EXPECT_NEAR(box.Position().x, 0.75, 1e-4);
    EXPECT_EQ(completions, 0);

    const Tween delayed = Tweens::Move(box, {5, 0, 0}, 1).SetDelay(3).OnComplete(count);
    StepSeconds(2);
    EXPECT_NEAR(box.Position().x, 0.75, 1e-4);
    // Completes a tween that is still in its delay by jumping to the end. The second call must not
    // count again.
    delayed.Kill(true);
    delayed.Kill(true);
    EXPECT_EQ(box.Position().x, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RedirectingStartsAgainFromTheCurrentValue) {
    const Tween tween = Tweens::Move(box, {4, 0, 0}, 2).SetEase(Ease::Linear);
    StepSeconds(0.5);
    // The box is at 1 by now. Half of the new second takes it half of the way to -1, which is 0.
    tween.Redirect(Vector3(-1, 0, 0), 1);
    StepSeconds(0.5);
    EXPECT_NEAR(box.Position().x, 0, 1e-4);
}

TEST_F(TweenTest, OverlappingAndKilledShakesLeaveNoOffset) {
    const Tween first = Tweens::ShakePosition(box, 1, {0.05f, 0, 0}, 5);
    Step(6);
    // A tenth of the way through, the strength has faded by a tenth: 0.05 * 0.9.
    EXPECT_NEAR(box.LocalPosition().x, 0.045, 1e-4);
    // Starts while the first shake has the box displaced. Each must take back just its own offset,
    // as restoring a remembered position would leave the box off centre.
    Tweens::ShakePosition(box, 1, {0.05f, 0, 0}, 7);
    Step(3);
    first.Kill();
    StepSeconds(1);
    EXPECT_NEAR(box.LocalPosition().x, 0, 1e-6);
}

TEST_F(TweenTest, EndsWithItsTargetEvenFromItsOwnCallbackAndFollowsTheTimeScale) {
    Time::SetScale(0);
    const Tween scaled = Tweens::Move(box, {1, 0, 0}, 0.1f);
    Transform& doomed = SceneObject::Create("Doomed").GetTransform();
    // Runs on unscaled time, so it advances while the scale is 0. Its callback destroys its own
    // target, after which neither the move nor the completion may run.
    Tweens::MakeSequence(doomed)
        .AppendCallback([&] { doomed.Owner().DestroyNow(); })
        .Append(Tweens::Move(doomed, {1, 0, 0}, 0.1f))
        .SetUnscaledTime()
        .OnComplete(count);
    StepSeconds(1);
    // Still alive after a second although it lasts 0.1, because scaled time stands still.
    EXPECT_TRUE(scaled);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace brisklane::tests
