/*
 * Tests ray casts, collisions, triggers and body movement on scene objects built from JSON. Spawn
 * writes a template and instantiates it, the tests move objects through their transforms, and Step
 * advances the world, upon which a TouchRecorder notes whom its object met. Ray casts are made
 * without a step in between, so they must see transforms as they stand at that moment.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/MeshCollider.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace brisklane::tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TouchRecorder final : Component, ITriggerListener, ICollisionListener {
    void OnTriggerEnter(Collider& other) override {
        // The name is stored before onEnter runs, since that may destroy the other object.
        entered.push_back(other.Owner().Name());
        if (onEnter)
            onEnter(other);
    }
    void OnCollisionEnter(Collider& other) override { bumped.push_back(other.Owner().Name()); }

    std::vector<std::string> entered;
    std::vector<std::string> bumped;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { RegisterPhysicsTypes(); }

    SceneObject& Spawn(std::string_view json) {
        // A new number for each call keeps two texts from sharing a path.
        const std::string path = fmt::format("Object{}", ++count);
        WriteContent(path + ".json", json);
        return Instantiate(Resources::RequireTemplate(path));
    }
    SceneObject& SpawnGround() {
        // The box is 1 thick and centred at -0.5, so the ground's surface lies at y = 0.
        return Spawn(R"({"name": "Ground", "components": [
            {"type": "BoxCollider", "size": [40, 1, 40], "center": [0, -0.5, 0]}]})");
    }
    SceneObject& SpawnCup() {
        // The body is on the root and the collider on the child, so others see "CupBody" as the
        // owner of what they touch. The box is 0.3 high and centred at 0.15, so the cup stands on
        // its origin. It can turn only about Y and so cannot tip over.
        return Spawn(R"({"name": "Cup", "layer": "DirtObstacle",
            "components": [{"type": "Rigidbody", "drag": 8, "angularFactor": [0, 1, 0]}],
            "children": [{"name": "CupBody", "position": [0, 0.15, 0],
                          "components": [{"type": "BoxCollider", "size": [0.2, 0.3, 0.2]}]}]})");
    }
    SceneObject& SpawnIron() {
        return Spawn(R"({"name": "Iron", "layer": "Iron", "position": [0, 0, -1], "components": [
            {"type": "Rigidbody", "isKinematic": true},
            {"type": "BoxCollider", "size": [0.5, 0.3, 0.3], "center": [0, 0.15, 0]}]})");
    }
    // Moves the object by its transform, one stride before each step, as game code would move a
    // kinematic body.
    void Drag(const SceneObject& object, float stride, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            object.GetTransform().SetPosition(object.GetTransform().Position() + Axis::Forward * stride);
            Step();
        }
    }

    int count = 0;
};

TEST_F(PhysicsTest, RaysHitEachShapeAsItStandsNow) {
    // The number is the height of the top once the object is scaled by 2. A box of size 1 centred
    // at 1 ends at 1.5, hence 3; a capsule lying along Z reaches only its radius of 0.5, hence 1.
    // The first box has no thickness and is a trigger, and rays must hit it all the same.
    const std::vector<std::pair<std::string, float>> tops{
        {R"("type": "BoxCollider", "size": [1, 0, 1], "isTrigger": true)", 0},
        {R"("type": "BoxCollider", "center": [0, 1, 0])", 3},
        {R"("type": "SphereCollider")", 1},
        {R"("type": "CapsuleCollider", "height": 3)", 3},
        {R"("type": "CapsuleCollider", "height": 3, "direction": "Z")", 1},
    };
    for (const auto& [collider, top] : tops) {
        SCOPED_TRACE(collider);
        SceneObject& object = Spawn(R"({"components": [{)" + collider + "}]}");
        const Ray down{{5, 10, 0}, {0, -2, 0}};
        // The object is still at the origin, 5 beside the ray. In later rounds this also shows
        // that the inactive objects of earlier ones are not hit.
        EXPECT_FALSE(Physics::Raycast(down));

        object.GetTransform().SetPosition({5, 0, 0});
        object.GetTransform().SetLocalScale(Vector3(2));
        const auto hit = Physics::Raycast(down);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->Owner(), &object);
        EXPECT_NEAR(hit->point.y, top, 0.01);
        EXPECT_NEAR(hit->normal.y, 1, 0.01);
        // A ray that stops 0.1 short of the hit finds nothing, although its direction has a length
        // of 2.
        EXPECT_FALSE(Physics::Raycast(down, hit->distance - 0.1f));
        EXPECT_FALSE(Physics::Raycast({{5, top - 0.1f, 0}, Axis::Down})) << "starts inside or below";
        object.SetActive(false);
    }
}

TEST_F(PhysicsTest, MeshColliderIsItsTrianglesOrItsHull) {
    // A trough: two slopes from a height of 1 at the sides down to 0 in the middle.
    const auto trough = std::make_shared<Mesh>(
        MeshData{.positions = {{-1, 1, -1}, {-1, 1, 1}, {0, 0, -1}, {0, 0, 1}, {1, 1, -1}, {1, 1, 1}},
                 .indices = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}});
    // At x = 0.25 the slope is 0.25 high. The convex hull closes the trough at the top, so there
    // the ray stops at 1.
    for (const auto& [convex, height] : {std::pair("false", 0.25), std::pair("true", 1.0)}) {
        SceneObject& object =
            Spawn(fmt::format(R"({{"components": [{{"type": "MeshCollider", "convex": {}}}]}})", convex));
        const Ray down{{0.25f, 5, 0.1f}, Axis::Down};
        // Without a mesh the collider has nothing to hit, and setting one later must take effect
        // without a step.
        EXPECT_FALSE(Physics::Raycast(down));
        object.RequireComponent<MeshCollider>().SetSharedMesh(trough);
        EXPECT_NEAR(Physics::Raycast(down).value().point.y, height, 0.02);
        object.DestroyNow();
    }
}

TEST_F(PhysicsTest, RayTakesTheNearestHitOfItsLayers) {
    SpawnGround();
    Spawn(R"({"name": "Ramp", "layer": "Cloth", "position": [0, 2, 0], "rotation": [0, 0, 45],
              "components": [{"type": "BoxCollider", "size": [4, 0, 4]}]})");
    const Ray down{{0.5f, 10, 0}, Axis::Down};
    // The ramp rises at 45 degrees through y = 2, so at x = 0.5 it is 2.5 high. With its layer
    // left out, the ray goes on to the ground.
    EXPECT_NEAR(Physics::Raycast(down)->point.y, 2.5, 1e-3);
    EXPECT_NEAR(Physics::Raycast(down, Physics::Unlimited, LayerMask::Of({"Default"}))->point.y, 0, 1e-5);
}

TEST_F(PhysicsTest, KinematicBodyPushesADynamicOneIntoATriggerAtAnySpeed) {
    SpawnGround();
    // The cloth begins at z = 1.5, half of its 20 before 11.5, so the cup at the origin stands
    // clear of it at first.
    auto& cloth = Spawn(R"({"layer": "Cloth", "position": [0, 0, 11.5],
                            "components": [{"type": "BoxCollider", "size": [20, 0.02, 20], "isTrigger": true}]})")
                      .AddComponent<TouchRecorder>();
    // The larger stride exceeds the iron's depth of 0.3. Both drags cover about 3, in 150 steps or
    // in 8, which brings the iron from -1 into the cloth.
    for (const float stride : {0.02f, 0.35f}) {
        SCOPED_TRACE(stride);
        SceneObject& cup = SpawnCup();
        SceneObject& iron = SpawnIron();
        const auto& recorder = cup.AddComponent<TouchRecorder>();
        // The cup has to be asleep before the push, so the iron must wake it. Until then it has
        // met only the ground.
        ASSERT_TRUE(StepUntil([&] { return cup.GetComponent<Rigidbody>()->IsSleeping(); }));
        EXPECT_THAT(recorder.bumped, ElementsAre("Ground"));

        Drag(iron, stride, static_cast<int>(3 / stride));
        StepSeconds(1);
        EXPECT_GT(cup.GetTransform().Position().z, iron.GetTransform().Position().z);
        EXPECT_NEAR(cup.GetTransform().Position().y, 0, 0.02);
        EXPECT_THAT(recorder.bumped, testing::Contains("Iron"));
        // The exchange empties the list, so that the second stride is counted afresh.
        EXPECT_THAT(std::exchange(cloth.entered, {}), ElementsAre("CupBody")) << "the iron's layer does not meet it";
        cup.DestroyNow();
        iron.DestroyNow();
    }
}

TEST_F(PhysicsTest, TriggerReportsEachEntryOnceAndIsNotSkipped) {
    SpawnGround();
    SceneObject& iron = SpawnIron();
    auto& hazard = Spawn(R"({"components": [{"type": "SphereCollider", "radius": 0.05, "isTrigger": true}]})")
                       .AddComponent<TouchRecorder>();
    Step();
    EXPECT_THAT(hazard.entered, IsEmpty()) << "neither the trigger nor the ground has a body";
    // The iron stops at z = -0.35, 0.3 and 0.95 and never overlaps the small sphere at 0 when a
    // stride ends. The entry must come from the way between two stops.
    Drag(iron, 0.65f, 3);
    Step();
    EXPECT_EQ(hazard.entered.size(), 1);

    // This time the trigger is moved onto the iron. Ten steps of staying inside add one entry, not
    // ten.
    hazard.GetTransform().SetPosition(iron.GetTransform().Position());
    Step(10);
    EXPECT_THAT(hazard.entered, ElementsAre("Iron", "Iron"));
}

TEST_F(PhysicsTest, ListenerMayDestroyBothSides) {
    SceneObject& zone = Spawn(R"({"components": [{"type": "BoxCollider", "size": 5, "isTrigger": true}]})");
    // Handles are used because they tell whether the object still exists, where a reference would
    // dangle.
    const Handle<SceneObject> first = SpawnCup();
    const Handle<SceneObject> second = SpawnCup();
    zone.AddComponent<TouchRecorder>().onEnter = [&](Collider& other) {
        // The collider belongs to the child, so the way to the whole cup leads through its body.
        // Both cups are inside the zone at once, but the zone is gone after the first entry, so
        // the second cup must not be reported and survives.
        other.AttachedRigidbody()->Owner().DestroyNow();
        zone.DestroyNow();
    };
    Step(3);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(PhysicsTest, ImpulseSleepAndBeingMovedAllTakeEffect) {
    SceneObject& ball = Spawn(R"({"components": [
        {"type": "Rigidbody", "mass": 2, "useGravity": false}, {"type": "SphereCollider", "center": [0, 1, 0]}]})");
    auto& body = ball.RequireComponent<Rigidbody>();
    // An impulse of 4 on a mass of 2 gives a speed of 2, and 60 steps make one second, so the ball
    // travels 2. Its collider is off centre, yet the object must move straight.
    body.AddImpulse({4, 0, 0});
    Step(60);
    EXPECT_NEAR(glm::distance(ball.GetTransform().Position(), {2, 0, 0}), 0, 1e-3);

    // Being moved must not cost the ball its speed: 30 steps later it is 1 further along x. Sleep
    // then stops it, so the next 30 steps change nothing.
    ball.GetTransform().SetPosition({0, 5, 0});
    Step(30);
    body.Sleep();
    Step(30);
    EXPECT_NEAR(glm::distance(ball.GetTransform().Position(), {1, 5, 0}), 0, 1e-3);
    EXPECT_TRUE(body.IsSleeping());
}

} // namespace
} // namespace brisklane::tests
