/*
 * Checks ironing from the count of smoothed texels up to the finger that drags the iron. The plain
 * tests compare the incremental counter with a formula that works the count out from the whole
 * mask. The display tests do the same with brush stamps that are really drawn. The play tests drag
 * the iron through touches and read its position, the garment's mask and progress, the sounds and
 * the picture on the screen.
 */
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/gui/FloatingMessage.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/IronRaiseMotion.h"
#include "game/ironing/IronTouchMotion.h"
#include "game/ironing/IroningCloth.h"
#include "game/ironing/IroningProgressChecker.h"
#include "game/ua/UaServiceImpl.h"
#include "tests/play/support/PlayTest.h"
#include "tests/support/display/DisplayTest.h"
#include "tools/bench/formula/WrinkleFormula.h"

namespace brisklane::game {
namespace {

using testing::ElementsAre;
using tools::WrinkleFormula;

TEST(WrinkleCounterTest, CountsAsTheFormulaDoesForEveryHeightAndEveryRed) {
    // A single row that holds each possible height once, so one pass over it covers all heights
    // for a given red.
    Picture heights(256, 1), mask(256, 1);
    for (int x = 0; x < 256; ++x)
        heights.At(x, 0).a = static_cast<std::uint8_t>(x);
    // Besides a few ordinary thresholds, each one that equals a height exactly is tried, since
    // there a rounding error or a wrong comparison would move a texel to the other side.
    std::vector<float> thresholds{0.001f, 0.25f, 0.3f, 0.9f};
    for (int alpha = 1; alpha < 256; ++alpha)
        thresholds.push_back(static_cast<float>(alpha) / 255);

    for (const float threshold : thresholds) {
        const WrinkleFormula formula(heights, threshold);
        WrinkleCounter counter(heights, threshold);
        // Down again too, as a count must follow a mask that reads lower.
        for (int step = 0; step < 300; ++step) {
            // Red climbs from 0 to 255 in single steps and then falls by 5 a step: step 256 gives
            // 255 and step 299 gives 40.
            const auto red = static_cast<std::uint8_t>(step < 256 ? step : 255 - (step - 256) * 5);
            std::ranges::fill(mask.texels, Texel{red});
            counter.Update({0, 0, 256, 1}, mask.texels);
            // Stops at the first difference, as the counter carries its state on and later counts
            // would be wrong as well.
            ASSERT_EQ(counter.SmoothedCount(), formula.CountSmoothed(mask.texels)) << threshold << " " << int{red};
        }
    }
}

TEST(WrinkleLimitsTest, AreSharedByHeightmapAndThresholdOnlyWhileTheHeightmapLives) {
    Picture heights(4, 1);
    // A height of 200 is about 0.78 of the full range and so lies above 0.3, which makes this the
    // one wrinkled texel of the four.
    heights.At(0, 0).a = 200;
    auto heightmap = std::make_shared<const Texture>(heights);
    const auto limits = WrinkleLimits::Of(heightmap, 0.3f);
    EXPECT_EQ(limits->wrinkledCount, 1);
    // Compares pointers: the same heightmap and threshold must share one object, while another
    // threshold gets its own.
    EXPECT_EQ(WrinkleLimits::Of(heightmap, 0.3f), limits);
    EXPECT_NE(WrinkleLimits::Of(heightmap, 0.9f), limits);

    // A new heightmap may well come where the old one was.
    heights.At(1, 0).a = 200;
    heightmap = std::make_shared<const Texture>(heights);
    // Has to be asked before Of(), which would make the entry. The old limits are still held here,
    // so it is the life of the heightmap that counts and not theirs.
    EXPECT_FALSE(WrinkleLimits::IsKnown(heightmap, 0.3f));
    EXPECT_EQ(WrinkleLimits::Of(heightmap, 0.3f)->wrinkledCount, 2);
}

using ProgressCheckerTest = tests::DisplayTest;

TEST_F(ProgressCheckerTest, CountsFromOneTexelTowardsATargetRoundedToEven) {
    // Half of 5 is 2.5, which rounds to the even 2 and gives 1/2. Half of 7 is 3.5, which rounds
    // to 4 and gives 1/4. 98% of 50 is 49. With nothing wrinkled there is nothing to do, so
    // progress is already 1.
    for (const auto& [wrinkled, rate, progress] :
         {std::tuple{5, 0.5f, 1 / 2.0f}, {7, 0.5f, 1 / 4.0f}, {50, 0.98f, 1 / 49.0f}, {0, 0.98f, 1}}) {
        Picture heights(8, 8);
        std::fill_n(heights.texels.begin(), wrinkled, Texel{.a = 230});
        // The mask is new and nothing is smoothed yet, so the 1 on top of each fraction is the
        // texel that the count starts from.
        IroningProgressChecker checker(std::make_shared<StampTexture>(8, 8, ""), std::make_shared<Texture>(heights),
                                       0.3f, rate);
        EXPECT_EQ(checker.GetProgress(), progress) << wrinkled;
    }
}

TEST_F(ProgressCheckerTest, TouchingOnlyTheBrushsAreaGivesWhatWholePassesGive) {
    const auto heights = Resources::Require<Texture>("Textures/Blots/Soil");
    const auto mask = std::make_shared<StampTexture>(heights->Width(), heights->Height(), "");
    IroningProgressChecker checker(mask, heights, 0.25f, 1);
    const WrinkleFormula formula(heights->ToPicture(), 0.25f);
    // The reference is drawn over its whole area. It needs a second texture because a pass reads
    // the earlier mask while it writes the new one.
    RenderTexture whole(heights->Width(), heights->Height()), before(heights->Width(), heights->Height());
    Material brush(Resources::Require<Shader>("Shaders/Brush"));

    // A fixed seed gives the same stamps in each run, so a failure can be repeated by its stamp
    // number.
    RandomStream random(1);
    for (int stamp = 0; stamp < 150; ++stamp) {
        brush.SetFloat(BrushSizeId, random.Range(0.05f, 0.6f));
        // Positions run past the edges, from -0.2 to 1.2, so some brushes are cut off and their
        // area has to be clipped.
        brush.SetVector(BrushPositionId, {random.Range(-0.2f, 1.2f), random.Range(-0.2f, 1.2f), 0, 0});
        brush.SetFloat(BrushRotationId, random.Range(-360.0f, 360.0f));
        mask->Stamp(brush);
        // Copies the mask so far and then draws it back with the brush on it, which is one whole
        // pass.
        Blit(whole, before);
        Blit(before, whole, brush);
        // Counting after every third stamp makes the checker catch up on several areas at once,
        // not just on the latest one.
        if (stamp % 3 == 0) {
            // Called to bring the count up to date; the progress itself is not needed here.
            static_cast<void>(checker.GetProgress());
            ASSERT_EQ(checker.Wrinkles().SmoothedCount(), formula.CountSmoothed(whole.ToPicture().texels)) << stamp;
        }
    }
    // Guards against a run in which hardly anything was smoothed and the counts agreed for that
    // reason.
    EXPECT_GT(checker.Wrinkles().SmoothedCount(), 100);
    EXPECT_TRUE(mask->GetTexture()->ToPicture().texels == whole.ToPicture().texels);
}

TEST(SmoothMovementTest, TheResultTrailsOnItsLeash) {
    SmoothMovementController smoother(2);
    // The first move gives its target as it is. The target at 3 is 2 away, no more than the leash,
    // so the result stays at 1. The target at z 8 pulls it along until it trails by 2, at z 6.
    EXPECT_EQ(smoother.Move({1, 0, 0}, 2), Vector3(1, 0, 0));
    EXPECT_EQ(smoother.Move({3, 0, 0}, 2), Vector3(1, 0, 0));
    EXPECT_EQ(smoother.Move({1, 0, 8}, 2), Vector3(1, 0, 6));
}

// Sets a level of two garments before each test, so that completing the first one leads to another
// move-in and not to packing.
class IroningTest : public tests::PlayTest {
protected:
    IroningTest() { UseLevels(R"([{"themeType": "First", "levelSequence": ["TShirt", "Tie"]}])"); }

    static Vector3 IronPosition() { return Iron().GetTransform().Position(); }
    static Picture Mask() {
        return Wear().WearObject().RequireComponent<Cloth>().MaskTexture()->GetTexture()->ToPicture();
    }
    // Raising moves the child named Lift and not the iron itself, so height is read there and
    // IronPosition() gives the place on the board.
    static bool IsIronDown() { return Iron().GetTransform().Find("Lift")->LocalPosition().y < 0.1f; }

    /// From the finger's resting place in the middle of the board.
    void Drag(Vector2 step, int frames) {
        // Touches once more than the number of frames, as the first touch sets the finger down
        // without moving it. The whole way is step times frames, so 0.01 over 40 frames makes 0.4.
        for (int frame = 0; frame <= frames; ++frame)
            Touch(step * static_cast<float>(frame));
    }
};

TEST_F(IroningTest, TheClothTurnsSmoothUnderTheIronAndNowhereElse) {
    StartToIroning();
    // Turned by 90 degrees the iron already points along the drag, so it does not swing round and
    // smooth cloth beside its track.
    Iron().GetTransform().SetPositionAndRotation({-0.4f, 0, 0.5f}, FromEuler({0, 90, 0}));
    const Picture before = application->GetDisplay().Screenshot();
    Drag({0.01f, 0}, 40);
    Lift();
    const float progress = Wear().Progress();
    EXPECT_GT(progress, 0.05f);

    // Puts the iron away from the places compared, so that the second picture shows cloth there.
    // Moving it this way, with no finger down, must not add progress.
    Iron().GetTransform().SetPosition({0, 0, -1.7f});
    StepSeconds(3);
    EXPECT_EQ(Wear().Progress(), progress);
    const Picture after = application->GetDisplay().Screenshot();
    const auto changedAround = [&](float x, float z) {
        const Vector2Int pixel = GameController::Instance().MainCamera().WorldToScreenPoint({x, 0, z});
        int changed = 0;
        // Looks at 21 pixels in a row and counts those whose red differs by more than 4, so slight
        // noise does not count.
        for (int offset = -10; offset <= 10; ++offset)
            changed += std::abs(before.At(pixel.x + offset, pixel.y).r - after.At(pixel.x + offset, pixel.y).r) > 4;
        return changed;
    };
    // More than half of the pixels must have changed on the track. The places mirrored across the
    // board, further along and just beside the track must not have changed at all.
    EXPECT_GT(changedAround(-0.35f, 0.5f), 10);
    EXPECT_EQ(changedAround(-0.35f, -0.5f), 0);
    EXPECT_EQ(changedAround(0.6f, 0.5f), 0);
    EXPECT_EQ(changedAround(-0.2f, 0.1f), 0) << "the sole lies along its heading";
}

TEST_F(IroningTest, TheIronTurnsWithTheDragSlidesAlongTheEdgeAndDoesNotIronInHaste) {
    StartToIroning();
    const auto& motion = Iron().RequireComponent<IronTouchMotion>();
    Drag({0, 0.3f}, 6);
    // Six steps of 0.3 make 1.8, which is scaled by the speed and added to the resting place.
    EXPECT_NEAR(IronPosition().z,
                Scene::Current().Find("IronRest")->GetTransform().Position().z + 1.8f * motion.TranslateSpeed(), 0.05f);
    // The iron has crossed cloth, but with steps this long it counts as haste and smooths nothing.
    EXPECT_EQ(Wear().Progress(), 0);
    Lift();

    Iron().GetTransform().SetPosition({1, 0, 0});
    // Fifty steps lead 1 to the right and 1 back. The edge stops x at the border of the zone while
    // z still goes the full way, so the iron slides and does not stick.
    Drag({0.02f, -0.02f}, 50);
    EXPECT_EQ(IronPosition().x, motion.IroningZone()->localForwardRight.x);
    EXPECT_NEAR(IronPosition().z, -motion.TranslateSpeed(), 0.05f);
    // Right is 90 degrees and back is 180, so a drag halfway between them turns the iron to 135.
    EXPECT_NEAR(Iron().GetTransform().EulerAngles().y, 135, 2);
    EXPECT_GT(Wear().Progress(), 0);

    const Picture mask = Mask();
    // The finger is still down here, so only the lack of movement keeps the mask as it is.
    Step(10);
    EXPECT_TRUE(Mask().texels == mask.texels) << "an iron that stands still stamps nothing";
}

TEST_F(IroningTest, AFingerLiftedWhileTheIronIsBlockedDoesNotThrowItAtTheNextTap) {
    StartToIroning();
    // In both states the iron does not follow the finger, so the lift below happens while it is
    // blocked.
    for (const GameStateType blocked : {GameStateType::Lose, GameStateType::WearMoveOut}) {
        Drag({0.05f, 0.05f}, 20);
        GameController::Instance().SetGameState(blocked);
        Lift();
        UaServiceImpl::RestartLevel();
        StepSeconds(1);
        const Vector3 rest = IronPosition();
        // The last drag ended at 1, 1. If that point were still remembered, this touch would look
        // like a long drag and throw the iron across the board.
        Touch({-1, -0.5f});
        Touch({-1, -0.5f});
        ASSERT_EQ(State(), GameStateType::LaunchGame);
        EXPECT_LT(glm::distance(IronPosition(), rest), 0.05f);
        Lift();
    }
}

TEST_F(IroningTest, AFingerThatDoesNotMoveMovesNothingWhereverTheLastTouchEnded) {
    StartToIroning();
    Drag({0.02f, 0.01f}, 30);
    Lift();
    const Transform& iron = Iron().GetTransform();
    // These points lie far from each other and from the end of the drag, so any distance measured
    // from an earlier touch would show.
    for (const Vector2& finger : {Vector2(-1, -0.5f), Vector2(0.6f, 0.3f), Vector2(0.1f, 1.2f)}) {
        // Position and rotation are copied, as the transform itself changes with the iron.
        const Vector3 position = iron.Position();
        const Quaternion rotation = iron.Rotation();
        for (int frame = 0; frame < 10; ++frame)
            Touch(finger);
        EXPECT_EQ(iron.Position(), position) << finger.x;
        EXPECT_LT(Angle(iron.Rotation(), rotation), 0.01f) << finger.x;
        Lift();
    }
}

TEST_F(IroningTest, TheIronIsDownWithTheFingerAndMakesWayForTheNextGarment) {
    StartToIroning();
    const auto& raise = Iron().RequireComponent<IronRaiseMotion>();
    EXPECT_FALSE(IsIronDown());
    Drag({0, 0.02f}, 14);
    EXPECT_NEAR(raise.GetMoveDuration(), 0.25f, 0.02f);
    StepSeconds(0.5f);
    EXPECT_EQ(raise.GetMoveDuration(), 0.1f);
    EXPECT_TRUE(IsIronDown());
    EXPECT_EQ(SoundsOf("iron_on_table").size(), 1U);

    // The finger is still down, yet the iron has to rise, fall silent and go to its idle place to
    // let the garment out.
    Wear().CompleteImmediately();
    StepSeconds(0.7f);
    EXPECT_FALSE(IsIronDown());
    EXPECT_TRUE(SoundsOf("iron_on_table").empty());
    EXPECT_EQ(IronPosition(), LevelBootstrap::Instance().IronIdleRoot().Position());
    // Moves the held finger while the iron is away. When the iron comes down again it must stay
    // near its idle place and not catch up on this movement.
    Touch({1, 1});
    AwaitState(GameStateType::WearMoveIn);
    StepSeconds(0.2f);
    EXPECT_TRUE(IsIronDown()) << "the finger is still held";
    EXPECT_LT(glm::distance(IronPosition(), LevelBootstrap::Instance().IronIdleRoot().Position()), 0.05f);
}

TEST_F(IroningTest, EachMessageShowsOnceAndOnlyOnePercentageForEachCheck) {
    StartToIroning();
    Material everywhere(Resources::Require<Shader>("Shaders/Brush"));
    // A brush this large covers the whole cloth. With 255 stamps even a brush that adds a single
    // level of red each time fills the mask.
    everywhere.SetFloat(BrushSizeId, 2);
    for (int stamp = 0; stamp < 255; ++stamp)
        Wear().WearObject().RequireComponent<Cloth>().MaskTexture()->Stamp(everywhere);
    const auto messages = [] {
        std::vector<std::string> texts;
        for (const auto* message : Scene::Current().FindComponents<FloatingMessage>())
            texts.push_back(message->Owner().GetComponentInChildren<Text>()->GetText());
        return texts;
    };

    // Progress jumps to 1 in a single check, but just the first percentage is shown. Each further
    // check shows one more.
    Wear().UpdateProgress();
    EXPECT_EQ(Wear().Progress(), 1);
    EXPECT_THAT(messages(), ElementsAre(testing::EndsWith("!"), "20%"));
    // Three of the six checks bring 40%, 60% and 80%. The others add nothing, so there is no 100%
    // and no message comes twice. No frame passes in between, so earlier messages are still in the
    // scene.
    for (int check = 0; check < 6; ++check)
        Wear().UpdateProgress();
    EXPECT_THAT(messages(), ElementsAre(testing::EndsWith("!"), "20%", "40%", "60%", "80%"));
}

TEST_F(IroningTest, AGarmentWhoseMapsDifferInSizeDoesNotLoad) {
    // Builds on the Tie and changes the maps of its mesh to two textures of different sizes.
    WriteContent("Odd.json", R"({"template": "Prefabs/Wear/Wear_Tie_00", "children": [{"name": "Mesh", "components": [
        {"type": "SkinnedMeshRenderer", "materials": [{"shader": "Shaders/Cloth",
         "textures": {"_NormalMap": "Textures/Brushes/Sole", "_DrapedHeightMap": "Gui/Splash"}}]}]}]})");
    Launch();
    // The template must be refused as it loads, with an error that names the content and the
    // reason, and not later when it is worn.
    EXPECT_THAT([] { return Resources::LoadTemplate("Odd"); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("Odd"), testing::HasSubstr("same size"))));
}

} // namespace

} // namespace brisklane::game
