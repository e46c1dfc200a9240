/*
 * Plays levels with chosen obstacles and checks their paths, the harm they do, their sounds and
 * the swaying parts of one iron. A test hands over its obstacles as JSON, starts the level, then
 * moves time, the finger or the iron itself. What it reads back from the scene depends on how many
 * steps have run by then.
 */
#include "engine/resources/Resources.h"
#include "game/data/PlayerDataService.h"
#include "game/flow/LevelDirector.h"
#include "game/obstacles/InvulnerabilityIron.h"
#include "game/obstacles/ObstacleContactSound.h"
#include "game/obstacles/ReplayController.h"
#include "tests/play/support/PlayTest.h"

namespace brisklane::game {
namespace {

class ObstaclesTest : public tests::PlayTest {
protected:
    // The text is one JSON object that maps obstacle names to lists of placements, and "{}" gives
    // a level with none. The levels have to be set before the start that plays them.
    void StartWith(const std::string& obstacles) {
        UseLevels(R"([{"themeType": "First", "levelSequence": ["Tie"], "obstaclesPositionsSequence": [)" + obstacles +
                  "]}]");
        StartToIroning();
    }
    static SceneObject& Obstacle() { return Scene::Current().FindComponent<ObstacleItem>()->Owner(); }
};

TEST_F(ObstaclesTest, APathIsRunBackOrClosedAndStopsWithTheLevel) {
    const std::string path =
        R"({"position": [9, 0, 0], "components": [{"type": "ObstacleMotion", "moveRoot": "#", "startPointMotionTime": 0.5,
        "points": [[[1, 0, 0], "Linear", 0.5], [[3, 0, 0], "Linear", 1]], "motionType": ")";
    WriteContent("Back.json", path + R"(ForwardAndBack"}]})");
    WriteContent("Round.json", path + R"(Cyclic"}]})");
    StartWith("{}");
    const Transform& back = Instantiate(Resources::RequireTemplate("Back")).GetTransform();
    const Transform& round = Instantiate(Resources::RequireTemplate("Round")).GetTransform();

    // Points are offsets from the start at 9, so 1 and 3 mean x = 10 and x = 12, both reached by
    // 1.5 s. One object then retraces 11, 10, 9, while the other crosses from 12 to 9 in a single
    // half second and begins again.
    for (const auto& [backX, roundX] : {std::pair{10, 10}, {11, 11}, {12, 12}, {11, 9}, {10, 10}, {9, 11}, {10, 12}}) {
        StepSeconds(0.5f);
        EXPECT_NEAR(back.Position().x, backX, 0.01f);
        EXPECT_NEAR(round.Position().x, roundX, 0.01f);
    }
    // The object is at 10 and heading for 11, so staying at 10 shows that the lost level stopped
    // it.
    GameController::Instance().SetGameState(GameStateType::Lose);
    StepSeconds(0.5f);
    EXPECT_NEAR(back.Position().x, 10, 0.01f);
}

TEST_F(ObstaclesTest, AHazardPassesUnderARaisedIronAndDazesALoweredOne) {
    StartWith(R"({"OneUpDown": [{}]})");
    const auto& director = *Scene::Current().FindComponent<LevelDirector>();
    const int health = director.IronHealth();
    Iron().GetTransform().SetPosition({});
    StepSeconds(8);
    EXPECT_EQ(director.IronHealth(), health);

    Touch({});
    // The finger stays down, which keeps the iron lowered. The loop ends at the first hit, so a
    // second one cannot spoil the count, and gives up after 480 frames.
    for (int frame = 0; frame < 8 * 60 && director.IronHealth() == health; ++frame)
        Step();
    EXPECT_EQ(director.IronHealth(), health - 1);
    EXPECT_TRUE(Iron().RequireComponent<InvulnerabilityIron>().IsDazed());
    EXPECT_TRUE(Iron().GetComponentInChildren<ReplayController>());
}

TEST_F(ObstaclesTest, APushedObjectMovesAndSoundsOnceForEachQuarterSecond) {
    StartWith(R"({"Measuring_Pot": [{"position": [0, 0, -0.8]}]})");
    for (int frame = 0; frame < 40 && SoundsOf("object_glass").empty(); ++frame)
        Touch({0, 0.02f * static_cast<float>(frame)});
    Lift();
    ASSERT_EQ(SoundsOf("object_glass").size(), 1U);

    // Reports a contact by hand and returns how many sounds it added, so earlier sounds do not
    // matter.
    const auto bump = [&] {
        ICollisionListener& listener = Obstacle().RequireComponent<ObstacleContactSound>();
        const size_t before = SoundsOf("object_glass").size();
        listener.OnCollisionEnter(*Iron().GetComponentInChildren<Collider>());
        return SoundsOf("object_glass").size() - before;
    };
    EXPECT_EQ(bump(), 0U);
    // With the iron away from the pot, no real contact can restart the quarter second during the
    // wait.
    Iron().GetTransform().SetPosition({0, 0, -1.9f});
    StepSeconds(0.3f);
    EXPECT_EQ(bump(), 1U);
    EXPECT_GT(Obstacle().GetTransform().Position().z, -0.79f);
    EXPECT_FALSE(GameController::Instance().IsGamePaused());
}

TEST_F(ObstaclesTest, TheCupsLiquidLeansIntoAStroke) {
    StorePreferences(R"({"current_iron": 9})");
    StartWith("{}");
    for (int frame = 0; frame < 15; ++frame)
        Touch({0.05f * static_cast<float>(frame), 0});
    const Transform& body = *Iron().GetTransform().Find("Lift/Body");
    // The x of the up vector is the sine of the lean, so 0.1 is nearly 6 degrees towards the
    // stroke.
    EXPECT_GT(body.Find("Liquid")->Up().x, 0.1f);
    EXPECT_LT(glm::distance(body.Find("Stick")->Position(), body.Find("Middle")->Position()), 0.25f);
}

} // namespace

} // namespace brisklane::game
