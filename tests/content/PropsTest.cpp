/*
 * Plays the game without a window and checks that the obstacles, irons and sounds named in its
 * data load and behave. The fixture plays up to the ironing state and lifts the finger; a test
 * then places obstacles or changes the iron, drags and steps frames. What it reads afterwards are
 * contacts, positions or the game's pause, which here stands for a spoilt garment.
 */
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/data/ObstaclesData.h"
#include "game/data/Paths.h"
#include "game/data/SoundsData.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelBootstrap.h"
#include "game/obstacles/ObstacleItem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace brisklane::tests {
namespace {

using namespace game;
using enum ObstacleType;

struct ContactCounter final : Trackable, IObstacleContactDelegate {
    void OnContact(ObstacleItem&) override { ++count; }
    int count = 0;
};

/// The shipped irons, obstacles and sounds, tried on the first garment of the real game.
class PropsTest : public testing::Test {
protected:
    PropsTest() {
        application.LoadScene();
        // The pilot is optional because it can only be made once the scene is loaded.
        pilot.emplace(application);
        pilot->PlayUntil([] { return State() == GameStateType::Ironing; }, "start ironing");
        pilot->GetFinger().Lift();
        pilot->Step(30);
    }

    static GameStateType State() { return GameController::Instance().CurrentGameState(); }

    // The copy is made inactive and switched on after it has its position, so it never acts at the
    // place given by the template. A type without a path throws at value().
    static SceneObject& Place(ObstacleType type, Vector3 position = {}) {
        const auto path = DataHub::Instance().ObstaclesData().GetObstaclePathForType(type).value();
        SceneObject& obstacle = InstantiateInactive(Resources::RequireTemplate(path));
        obstacle.GetTransform().SetPosition(position);
        obstacle.SetActive(true);
        return obstacle;
    }

    // Heads straight for the target and stops within 0.05 of it, which also keeps normalize from
    // getting a zero vector. After 200 frames it gives up without a word, so an unreachable target
    // shows only in later expectations. The finger stays down at the end.
    void DragTo(tools::BoardPoint target) {
        for (int frame = 0; frame < 200 && glm::distance(tools::Board::Iron(), target) > 0.05f; ++frame) {
            pilot->Hand().Drag(glm::normalize(target - tools::Board::Iron()) * tools::IronHand::Speed);
            pilot->Step();
        }
    }

    // The order matters: the application needs the folder's path and the pilot needs the
    // application, and they are destroyed the other way round.
    LogCapture log;
    TempFolder folder;
    desktop::DesktopApplication application{
        {.dataFolder = folder.Path(), .offline = true, .headless = true, .seed = 1}};
    std::optional<tools::Pilot> pilot;
};

TEST_F(PropsTest, EverySoundKeyHasAClip) {
    const auto keys = SoundsData::GetAudioKeys(AudioKeys::Catalogue());
    // Without the count an empty catalogue would pass, as the loop would have nothing to check.
    EXPECT_EQ(keys.size(), 25u);
    for (const auto& key : keys) {
        const auto* entry = DataHub::Instance().SoundsData().GetSoundPathByKey(key);
        ASSERT_TRUE(entry) << key;
        EXPECT_TRUE(Resources::Load<AudioClip>(std::string(Paths::SoundsRoot) + entry->path)) << key;
    }
}

TEST_F(PropsTest, MovingLayoutsHitOnlyAnIronThatIsDownInTheirWay) {
    // Read before the first drag, while the iron is still where the game keeps it.
    const tools::BoardPoint rest = tools::Board::Iron();
    const std::pair<ObstacleType, tools::BoardPoint> layouts[] = {
        {OneRectangle, {0.75f, 0}},  {OneUpDown, {0, 0}},       {OneZigZag, {0, 0.2f}},
        {ThreeBackForth, {0, 0}},    {ThreeUpDown, {0.95f, 0}}, {ThreeWrapAround, {0.95f, 0}},
        {TwoBackForth, {0, -0.55f}}, {TwoCircle, {0.75f, 0}}};
    for (const auto& [type, inTheWay] : layouts) {
        SCOPED_TRACE(EnumName(type));
        // Each round has its own counter and layout, so no contact carries over. The 30 frames
        // before it let a lifted finger take effect, and the 540 after it give the layout time to
        // move along its path.
        const auto contactsInOneRound = [&, type = type] {
            ContactCounter counter;
            pilot->Step(30);
            SceneObject& layout = Place(type);
            layout.RequireComponent<ObstacleItem>().SetDelegate({&counter, counter});
            pilot->Step(9 * 60);
            layout.Destroy();
            return counter.count;
        };
        // The first round proves that the layout does pass this spot. Only then do the zeros mean
        // something: the second has the iron raised at the same place, the third has it down but
        // back at its rest.
        DragTo(inTheWay);
        EXPECT_GT(contactsInOneRound(), 0);
        pilot->GetFinger().Lift();
        EXPECT_EQ(contactsInOneRound(), 0) << "raised";
        DragTo(rest + Vector2(0, -0.05f));
        EXPECT_EQ(contactsInOneRound(), 0) << "at rest";
    }
}

TEST_F(PropsTest, CleanObjectsStandStillUntilTheyArePushed) {
    for (const auto type : {Bottle_Spray, Measuring_Pot, Hanger, Pot_empty, Present}) {
        SCOPED_TRACE(EnumName(type));
        // The iron waits on the object's own line, as the second board coordinate is the z of the
        // scene. The later drag from 0 to 1.15 therefore runs straight through the object at 0.95.
        DragTo({0, -0.3f});
        const Vector3 place(0.95f, 0, -0.3f);
        const Transform& object = Place(type, place).GetTransform();
        pilot->Step(60);
        // Some play is left for settling; a real push has to move the object ten times as far.
        EXPECT_LT(glm::distance(object.Position(), place), 0.02f);
        DragTo({1.15f, -0.3f});
        pilot->Step(60);
        EXPECT_GT(glm::distance(object.Position(), place), 0.2f);
        EXPECT_FALSE(GameController::Instance().IsGamePaused());
        object.Owner().Destroy();
    }
}

TEST_F(PropsTest, AnObjectBesideTheBoardDrops) {
    // At x = 1.45 there is no board under the pot, and within 90 frames it has to fall below -1.
    const Transform& pot = Place(Pot_empty, {1.45f, 0, 0}).GetTransform();
    pilot->Step(90);
    EXPECT_LT(pot.Position().y, -1);
}

class StainingObjectTest : public PropsTest, public testing::WithParamInterface<ObstacleType> {};

TEST_P(StainingObjectTest, SpoilsTheGarmentOncePushedOntoIt) {
    // The way leads round by the side, so that the iron ends at 1.85, beyond the object that will
    // stand at 1.35. From there it can push the object back towards the garment.
    DragTo({-0.9f, 0});
    DragTo({-0.9f, 1.85f});
    DragTo({0, 1.85f});
    const Transform& object = Place(GetParam(), {0, 0, 1.35f}).GetTransform();
    pilot->Step(60);
    // If the game were paused already, the loop would not run and the test would pass without a
    // push.
    ASSERT_FALSE(GameController::Instance().IsGamePaused());
    for (int frame = 0; frame < 600 && !GameController::Instance().IsGamePaused(); ++frame) {
        // The object moves, so its place on the board is read anew in each frame.
        pilot->Hand().PushOntoGarment(tools::OnBoard(object));
        pilot->Step();
    }
    EXPECT_TRUE(GameController::Instance().IsGamePaused());
}

// The names replace the plain index, so a failure tells which object it was.
INSTANTIATE_TEST_SUITE_P(All, StainingObjectTest, testing::Values(Tomato, CoffeeCup, Plant, Bottle, Cup_heart, Foodbox),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

class IronTest : public PropsTest, public testing::WithParamInterface<int> {};

TEST_P(IronTest, SmoothsAGarmentAndHasItsWinScreenTemplates) {
    const auto type = static_cast<IronType>(GetParam());
    // The iron is changed on a garment that is already being ironed, and this one has to finish
    // it.
    LevelBootstrap::Instance().ChangeIron(type);
    pilot->PlayUntil([] { return State() == GameStateType::WearMoveOut; }, "finish a garment");
    const IronInfo& info = DataHub::Instance().IronsData().GetIronInfo(type);
    EXPECT_TRUE(info.ironShapeTemplate && info.ironPreview);
}

// Range leaves out its end, hence the + 1. An iron added after Cup would not be covered until the
// end is moved.
INSTANTIATE_TEST_SUITE_P(All, IronTest,
                         testing::Range(static_cast<int>(IronType::Default), static_cast<int>(IronType::Cup) + 1));

} // namespace
} // namespace brisklane::tests
