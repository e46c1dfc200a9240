/*
 * Drives the scene frame by frame and checks the order of callbacks, the lifetime of objects,
 * transforms, routines and copies. Probe writes its notifications into one global Journal, and
 * TakeJournal() empties it, so a check sees what happened since the last one. Handles turn false
 * when their object is destroyed, which is how the tests observe destruction. The frame counts
 * rely on steps of 1/60 second.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace brisklane::tests {
namespace {

// Has no Component base, so handles and lookups by this type must reach a Probe through its second
// base.
struct IMarker {
    virtual ~IMarker() = default;
};

struct Journal {
    std::string text;
};

// Returns the text and clears it in one step, so entries don't leak into the next check.
std::string TakeJournal() {
    return std::exchange(Global<Journal>().text, {});
}

/// Notes its notifications, and runs `action` inside the one named `trigger`.
struct Probe : Component, IMarker {
    std::string trigger;
    Action<> action;

    void Note(const std::string& notification) {
        // The entry is written before the action runs, so notifications caused by the action come
        // after the one that triggered it.
        Global<Journal>().text += Owner().Name() + "." + notification + " ";
        if (notification == trigger)
            action();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
};

struct Sleeper : Component {
    int stage = 0;

    // Each stage marks one wait that is over. The third wait runs on real time and the fourth on
    // scaled time, so a time scale of 0 holds the routine at stage 3.
    Task<> Run() {
        co_await EndOfFrame();
        ++stage;
        co_await NextFrame();
        ++stage;
        co_await WaitRealSeconds(1);
        ++stage;
        co_await WaitSeconds(1);
        ++stage;
    }
};

struct Linked : Component {
    std::vector<Handle<Transform>> links;
    Handle<IMarker> marker;
    int seenAtCreation = 0;

    static void Describe(TypeBuilder<Linked>& type) {
        type.Field("links", &Linked::links).Field("marker", &Linked::marker);
    }
    // Records how many links were already filled in when the component was created.
    void OnCreate() override { seenAtCreation = static_cast<int>(links.size()); }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, NotifiesInADefinedOrderAndHoldsCreationBackWhileInactive) {
    SceneObject& parent = SceneObject::Create("a");
    parent.SetActive(false);
    // The child gets its probe before the parent does, yet "a" must be notified first: the order
    // follows the hierarchy, not age.
    SceneObject::Create("b", &parent.GetTransform()).AddComponent<Probe>();
    parent.AddComponent<Probe>();
    Step();
    EXPECT_EQ(TakeJournal(), "");

    parent.SetActive(true);
    EXPECT_EQ(TakeJournal(), "a.create a.enable b.create b.enable ");
    Step();
    EXPECT_EQ(TakeJournal(), "a.start b.start a.physics b.physics a.update b.update a.late b.late ");
    // A disabled component still hears of the pause, but isn't disabled a second time on
    // destruction. All disabling comes before the first destroy, hence "b.disable a.destroy
    // b.destroy".
    parent.GetComponent<Probe>()->SetEnabled(false);
    Application::SetPaused(true);
    parent.DestroyNow();
    EXPECT_EQ(TakeJournal(), "a.disable a.pause b.pause b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, AnObjectMayDestroyItselfOrItsParentInsideAnyCallback) {
    for (const char* trigger : {"create", "enable", "start", "physics", "update", "late", "disable", "destroy"}) {
        for (const bool viaParent : {false, true}) {
            const Handle<SceneObject> parent = SceneObject::Create("parent");
            const Handle<SceneObject> child = SceneObject::Create("child", &parent->GetTransform());
            // Inactive while it is set up, so that trigger and action are in place before "create"
            // is sent.
            child->SetActive(false);
            Probe& probe = child->AddComponent<Probe>();
            probe.trigger = trigger;
            probe.action = [&] {
                (viaParent ? parent : child)->DestroyNow();
                // Writes to the probe after its object was destroyed, so the memory has to outlive
                // the running callback. The new text matches no notification, which also keeps the
                // action from running again.
                probe.trigger = "the memory is still there";
            };
            child->SetActive(true);
            Step(2);
            // Plain frames don't send "disable" or "destroy", so for those triggers the child is
            // still alive and is destroyed here.
            if (child)
                child->DestroyNow();
            EXPECT_EQ(!parent, viaParent) << trigger;
            EXPECT_THAT(TakeJournal(), testing::EndsWith("child.destroy ")) << trigger;
            Step();
            EXPECT_EQ(TakeJournal(), "") << trigger;
        }
    }
    // The parent survives when the child destroyed just itself, which leaves one parent for each
    // of the 8 triggers.
    EXPECT_EQ(Scene::Current().ObjectCount(), 8u);
}

TEST_F(SceneTest, AFailingComponentIsLoggedAndTheFrameGoesOn) {
    Probe& failing = SceneObject::Create("a").AddComponent<Probe>();
    failing.trigger = "update";
    failing.action = [] { throw Error("broken"); };
    SceneObject::Create("b").AddComponent<Probe>();
    Step();
    // "a" still gets its late update in the frame in which its update threw, and "b" isn't held
    // up.
    EXPECT_THAT(TakeJournal(), testing::EndsWith("a.update b.update a.late b.late "));
    EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre("broken"));
}

TEST_F(SceneTest, DeferredDestructionAndUnloadingSpareWhatTheyShould) {
    const Handle<SceneObject> soon = SceneObject::Create("soon");
    const Handle<SceneObject> later = SceneObject::Create("later");
    const Handle<SceneObject> kept = SceneObject::Create("kept");
    const Handle<SceneObject> plain = SceneObject::Create("plain");
    soon->Destroy();
    later->Destroy(0.1f);
    kept->KeepAcrossScenes();
    // Destroy() waits, so the object is still there right after the call.
    EXPECT_TRUE(soon);
    // Five frames are about 0.083 seconds, short of the 0.1 asked for; the sixth reaches it.
    Step(5);
    EXPECT_TRUE(!soon && later);
    Step();
    EXPECT_FALSE(later);
    Scene::Current().Unload();
    EXPECT_TRUE(kept && !plain);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    parent.SetPositionAndRotation({1, 0, 0}, FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vector3(2));
    Transform& child = SceneObject::Create("child").GetTransform();
    child.SetPosition({3, 0, 0});

    child.SetParent(&parent);
    // The child is (2, 0, 0) away from the parent. Undoing the turn of 90 degrees gives (0, 0, 2),
    // and undoing the scale of 2 gives (0, 0, 1).
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 1}), 1e-5);
    EXPECT_NEAR(child.LocalEulerAngles().y, 270, 1e-3);
    EXPECT_NEAR(child.WorldScale().x, 1, 1e-5);

    const auto version = child.Version();
    parent.SetPosition({1, 5, 0});
    // The version changes although the child itself wasn't touched, because moving the parent
    // moves it.
    EXPECT_NE(child.Version(), version);
    EXPECT_LT(glm::distance(child.Position(), {3, 5, 0}), 1e-5);
    EXPECT_THROW(parent.SetParent(&child), InvalidOperationError);

    // With false the local pose is kept, so (0, 0, 1) is now read as a world position.
    child.SetParent(nullptr, false);
    EXPECT_LT(glm::distance(child.Position(), {0, 0, 1}), 1e-5);
}

TEST_F(SceneTest, RoutinesWaitInTheirOwnTimeAndStopWithTheObject) {
    Sleeper& sleeper = SceneObject::Create("sleeper").AddComponent<Sleeper>();
    Sleeper& interrupted = SceneObject::Create("interrupted").AddComponent<Sleeper>();
    sleeper.StartRoutine(sleeper.Run());
    interrupted.StartRoutine(interrupted.Run());
    Time::SetScale(0);
    Step(2);
    EXPECT_EQ(sleeper.stage, 2);
    // Switching the object off ends its routine for good; switching it on doesn't resume it, so
    // its stage stays at 2.
    interrupted.Owner().SetActive(false);
    interrupted.Owner().SetActive(true);
    StepSeconds(5);
    EXPECT_EQ(sleeper.stage, 3);
    Time::SetScale(2);
    // At scale 2 one scaled second takes half a real one, which is 30 frames: 29 aren't enough.
    Step(29);
    EXPECT_EQ(sleeper.stage, 3);
    Step();
    EXPECT_EQ(std::pair(sleeper.stage, interrupted.stage), std::pair(4, 2));
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndIsWholeBeforeItIsCreated) {
    Transform& outside = SceneObject::Create("outside").GetTransform();
    Linked& original = SceneObject::CreateTemplate("root").AddComponent<Linked>();
    Probe& part = SceneObject::Create("part", &original.GetTransform()).AddComponent<Probe>();
    original.links = {part.GetTransform(), outside};
    original.marker = {&part, part};

    const Linked& copy = Instantiate(original, &outside);
    // The original's links were assigned after it was added, so it saw 0. The copy must have both
    // before OnCreate runs.
    EXPECT_EQ(std::pair(original.seenAtCreation, copy.seenAtCreation), std::pair(0, 2));
    // A link into the copied tree is redirected to the copy's own part, while one that leads
    // outside keeps its target.
    EXPECT_EQ(copy.links[0].Get(), copy.GetTransform().Find("part"));
    EXPECT_EQ(copy.links[1].Get(), &outside);
    EXPECT_EQ(copy.marker.Get(), outside.Owner().GetComponentInChildren<IMarker>());
    EXPECT_EQ(copy.links[0]->Owner().GetComponentInParent<Linked>(), &copy);
}

} // namespace
} // namespace brisklane::tests
