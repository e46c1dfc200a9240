/*
 * Tests state machines and single clips that animate an object's fields and its child's transform.
 * Make writes a small rig as JSON, loads it and keeps handles to its Puppet and its Arm. The tests
 * then step time and compare what the curves wrote and which events arrived. Faults in the data
 * surface in two ways: as an exception while loading, or as one logged exception once the clip
 * runs.
 */
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace brisklane::tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for a game component: it offers fields to animate, counts the notifications about them
// and records the events it is sent.
struct Puppet final : Component, IAnimationEventReceiver, IAnimationTarget {
    float alpha = 1;
    Color tint;
    int changes = 0;
    std::vector<std::string> events;
    std::function<void()> onEvent;

    // Curves find fields by these names, so a property that is not described here, such as "beta",
    // is reported as no such field.
    static void Describe(TypeBuilder<Puppet>& type) {
        type.Field("alpha", &Puppet::alpha).Field("tint", &Puppet::tint);
    }
    void OnFieldAnimated() override { ++changes; }
    void OnAnimationEvent(std::string_view name) override {
        events.emplace_back(name);
        // Called after the event is recorded and as the last act, because the callback may destroy
        // this very object.
        if (onEvent)
            onEvent();
    }
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        RegisterAnimationTypes();
        RegisterTypes<Puppet>();
    }

    // T picks the component under test, and fields is raw JSON spliced in behind its type. Doubled
    // braces are fmt's escape for literal ones.
    template <class T = Animator>
    T& Make(std::string_view fields) {
        // A test may call this several times. Without the unload, a later call could get the
        // template cached from the previous text.
        Resources::Unload("Rig");
        WriteContent(
            "Rig.json",
            fmt::format(
                R"({{"components": [{{"type": "Puppet"}}, {{"type": "{}", {}}}], "children": [{{"name": "Arm"}}]}})",
                TypeOf<T>().Name(), fields));
        SceneObject& rig = Instantiate(Resources::RequireTemplate("Rig"));
        puppet = rig.GetComponent<Puppet>();
        arm = rig.GetTransform().Find("Arm");
        return rig.RequireComponent<T>();
    }

    Handle<Puppet> puppet;
    Handle<Transform> arm;
};

TEST_F(AnimatorTest, AnIntegerStartsAClipThatLandsExactlyAndReportsOnceAtAnyFrameRate) {
    // The same results are due from fine frames and from frames of a quarter of a second.
    for (const int frameRate : {60, 4}) {
        Application::SetTargetFrameRate(frameRate);
        Animator& animator = Make(
            R"("integers": {"most": 3}, "states": [{"name": "Flat"}, {"name": "Fold", "when": {"step": 1}, "clip": {
            "curves": [{"path": "Arm", "property": "localPosition", "ease": "InQuad", "keys": [[0, 0, 0, 0], [1, 8, 0, 0]]}],
            "events": [{"time": 1, "name": "Complete"}]}}])");
        EXPECT_EQ(animator.GetInteger("most"), 3);
        Step(2);
        EXPECT_EQ(animator.StateName(), "Flat");

        animator.SetInteger("step", 1);
        StepSeconds(0.5);
        // InQuad squares the progress: halfway through, 8 * 0.5 * 0.5 = 2.
        EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-3);
        EXPECT_TRUE(puppet->events.empty());
        StepSeconds(0.5);
        // An exact comparison: the last key's value must be written even if no frame falls
        // precisely on it.
        EXPECT_EQ(arm->LocalPosition().x, 8);

        // Setting the value that is already set must not restart the clip, or "Complete" would
        // arrive a second time.
        animator.SetInteger("step", 1);
        StepSeconds(2);
        EXPECT_THAT(puppet->events, ElementsAre("Complete"));
    }
}

TEST_F(AnimatorTest, ATriggerSetBeforeTheFirstFrameAnimatesFieldsAndLeadsToTheNextState) {
    Animator& animator = Make(
        R"("states": [{"name": "Idle"}, {"name": "Show", "trigger": "Show", "next": "Idle", "speed": 2, "clip": {"curves": [
        {"component": "Puppet", "property": "alpha", "keys": [[0, 0], [1, 1]]},
        {"component": "Puppet", "property": "tint", "keys": [[0, 1, 0, 0, 1]]},
        {"path": "Arm", "property": "active", "keys": [[0, 0], [0.8, 1]]}]}}])");
    // Set before any frame has run, so the trigger must be kept until the first update. The
    // unknown one must do no harm.
    animator.SetTrigger("Show");
    animator.SetTrigger("Unknown");

    StepSeconds(0.25);
    // At speed 2, a quarter of a second is 0.5 in clip time, so alpha is halfway from 0 to 1. The
    // "active" curve holds its first value until its key at 0.8, so the arm is still off.
    EXPECT_NEAR(puppet->alpha, 0.5, 1e-3);
    EXPECT_EQ(puppet->tint, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(arm->Owner().IsActiveSelf());
    // A quarter of a second at 60 frames a second is 15 frames, with at least one notification in
    // each.
    EXPECT_GE(puppet->changes, 15);

    StepSeconds(0.25);
    // Clip time has reached 1, the end, so "next" leads back to Idle while the fields keep their
    // last values.
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_TRUE(arm->Owner().IsActiveSelf());
}

TEST_F(AnimatorTest, ALoopSendsEveryEventEvenInLongFramesUntilItIsDisabled) {
    // One frame of 0.25 s spans two and a half rounds of the 0.1 s loop. A second holds ten ticks,
    // at 0.05, 0.15 and so on to 0.95, and none may be skipped.
    Application::SetTargetFrameRate(4);
    Animator& animator =
        Make(R"("states": [{"name": "Bounce", "clip": {"duration": 0.1, "loop": true, "events": [[0.05, "Tick"]]}}])");
    StepSeconds(1);
    EXPECT_EQ(puppet->events.size(), 10);

    animator.SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(puppet->events.size(), 10);
}

TEST_F(AnimatorTest, AnEventMayDestroyItsObject) {
    Make(R"("states": [{"name": "Leave", "next": "Leave", "clip": {"events": [[0, "Gone"], [0, "Too late"]]}}])");
    int calls = 0;
    puppet->onEvent = [&] {
        ++calls;
        // Both events are due at time 0. Once the first has destroyed the object, the second must
        // not be sent.
        puppet->Owner().DestroyNow();
    };
    Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, ACurveWithoutItsTargetIsReportedOnce) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("path": "Leg", "property": "localScale")", "no such object"},
        {R"("property": "localScale")", "a time and 3 numbers"},
        {R"("component": "Animation", "property": "speed")", "has no Animation"},
        {R"("component": "Puppet", "property": "beta")", "no such field"}};
    // These rigs load without an exception; the fault is found when the curve is applied. Three
    // frames must still log it just once.
    for (const auto& [curve, fault] : cases) {
        Make(R"("states": [{"name": "A", "clip": {"curves": [{"keys": [[0, 1]], )" + curve + "}]}}]");
        Step(3);
        EXPECT_THAT(log.TakeExceptions(), ElementsAre(HasSubstr(fault)));
    }
}

TEST_F(AnimatorTest, FaultyClipsAndStatesDoNotLoad) {
    // In order: an unknown next state, a loop without length, an event after the clip's end, keys
    // out of order, and a key with too many numbers.
    for (const std::string state :
         {R"("next": "Nowhere")", R"("clip": {"loop": true})", R"("clip": {"duration": 1, "events": [[2, "Late"]]})",
          R"("clip": {"curves": [{"property": "active", "keys": [[1, 0], [0, 1]]}]})",
          R"("clip": {"curves": [{"property": "active", "keys": [[0, 1, 2, 3, 4, 5]]}]})"})
        EXPECT_THROW(Make(R"("states": [{"name": "A", )" + state + "}]"), ContentError) << state;
}

TEST_F(AnimatorTest, ASingleClipPlaysStopsAndRewinds) {
    auto& animation = Make<Animation>(
        R"("speed": 2, "clip": {"curves": [{"component": "Puppet", "property": "alpha", "keys": [[0, 0], [1, 1]]}]})");
    StepSeconds(0.25);
    animation.Stop();
    StepSeconds(1);
    EXPECT_NEAR(puppet->alpha, 0.5, 1e-3);
    // Stopping left alpha at 0.5 but rewound the clip, so sampling now writes the value of its
    // start.
    animation.Sample();
    EXPECT_EQ(puppet->alpha, 0);

    animation.Play();
    // At speed 2 the clip of one second ends after half a second, and without a loop it stops by
    // itself.
    StepSeconds(0.5);
    EXPECT_EQ(puppet->alpha, 1);
    EXPECT_FALSE(animation.IsPlaying());
}

} // namespace
} // namespace brisklane::tests
