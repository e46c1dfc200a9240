/*
 * Exercises three ways of reusing scene objects, which differ in the order of reuse and in the
 * notifications they send, and a registry of live components. A component on the shared template
 * logs each notification, so a copy's story shows what the pools did to it. Frames are stepped
 * where a return or destruction has to take effect before the next check.
 */
#include "core/pools/PoolManager.h"
#include "core/pools/PoolableObject.h"
#include "core/pools/RegisteredComponent.h"
#include "core/pools/UnitPool.h"
#include "tests/support/EngineTest.h"

namespace brisklane::core {
namespace {

// Implements the callbacks of all three pools beside the component's own, so one string shows how
// they interleave. The words end in a space because whole stories are compared.
struct Witness : Component, IPoolCallback, IPoolableListener, units::IPoolRestorable {
    void OnCreateFromPool() override { story += "from "; }
    void OnPop() override { story += "pop "; }
    void OnReturnToPool() override { story += "return "; }
    void OnPush() override { story += "push "; }
    void Restore() override { story += "restore "; }
    void OnPoolableInstanceAwake() override { story += "born "; }
    void OnPoolableInstanceDestroy() override { story += "dead "; }
    void OnCreate() override { story += "create "; }
    void OnStart() override { story += "start "; }
    void OnDestroy() override { story += "destroy "; }

    std::string story;
};

struct PoolsTest : tests::EngineTest {
    // prefab is already built here: the EngineTest base comes first, then the member initialisers,
    // then this body.
    PoolsTest() { prefab.AddComponent<Witness>(); }
    static const std::string& Story(const SceneObject& object) { return object.RequireComponent<Witness>().story; }

    SceneObject& prefab = SceneObject::CreateTemplate("Spark");
};

TEST_F(PoolsTest, ATemplatePoolReusesTheLastObjectPushed) {
    ObjectPool& pool = PoolManager::Instance().PoolForObject(prefab);
    EXPECT_EQ(&PoolManager::Instance().PoolForObject(prefab), &pool);
    // Pools belong to the template object, not to its name; a second Spark gets its own.
    EXPECT_NE(&PoolManager::Instance().PoolForObject(SceneObject::CreateTemplate("Spark")), &pool);

    SceneObject& first = *pool.Pop();
    SceneObject& second = ObjectPoolHelper::Clone(first, false);
    ObjectPoolHelper::ReturnToPool(first);
    EXPECT_EQ(first.GetTransform().Parent()->Owner().Name(), "PoolObjectsRoot");
    // The step lets the returned object settle in the pool before second is pushed on top, so
    // second comes out first.
    Step();
    pool.Push(second);
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_EQ(second.GetTransform().Parent(), &pool.GetTransform());
    EXPECT_EQ(pool.Pop(), &second);
    EXPECT_EQ(pool.Pop(), &first);
    EXPECT_EQ(Story(first), "create from pop return push from pop ");
}

TEST_F(PoolsTest, AnObjectPushedTwiceOrDestroyedIsNeverHandedOutWrongly) {
    ObjectPool& pool = PoolManager::Instance().PoolForObject(prefab);
    SceneObject& twice = *pool.Pop();
    SceneObject& destroyed = *pool.Pop();
    pool.Push(twice);
    pool.Push(twice);
    pool.Push(destroyed);
    destroyed.DestroyNow();
    // With extension off, an empty pool answers null instead of making a copy. A double push that
    // counted twice would hand out the same object again here.
    pool.autoExtend = false;
    EXPECT_EQ(pool.Pop(), &twice);
    EXPECT_EQ(pool.Pop(), nullptr);
}

TEST_F(PoolsTest, AUnitPoolReusesWhatHasWaitedLongest) {
    units::Pool& pool = units::PoolManager::Instance().DefaultPool();
    SceneObject& first = *pool.TakeSceneObject(prefab);
    SceneObject& second = *pool.TakeSceneObject(prefab);
    // The repeated restore also reports success, but the story below holds a single restore and
    // first is queued once. The template didn't come from the pool and is refused.
    EXPECT_TRUE(pool.Restore(first) && pool.Restore(first) && pool.Restore(second));
    EXPECT_FALSE(pool.Restore(prefab));
    EXPECT_FALSE(first.IsActiveInHierarchy());
    EXPECT_EQ(Story(first), "create restore ");
    EXPECT_EQ(pool.TakeSceneObject(prefab), &first);
    EXPECT_EQ(pool.TakeSceneObject(prefab), &second);
    // Four objects were taken but two made, as the later two were reused, oldest first.
    EXPECT_EQ(pool.CreatedCount(), 2);

    units::UnitGroup plain(pool);
    EXPECT_FALSE(plain.TakeUnit<SceneObject>());
    const auto text = plain.TakeUnit<std::string>();
    pool.Restore(text);
    EXPECT_EQ(plain.TakeUnit<std::string>(), text);
}

TEST_F(PoolsTest, AReusedCopyLivesThroughItsNotificationsAgain) {
    prefab.AddComponent<PoolableObject>().maxPoolSize = 1;
    SceneObject& copy = ObjectPoolController::Instantiate(prefab, {1, 2, 3}, {});
    const PoolableReference reference(copy.GetComponent<Witness>());
    // The pool's one place is taken by copy, so this is a plain object without PoolableObject, and
    // destroying it really ends it.
    const Handle<SceneObject> surplus = ObjectPoolController::Instantiate(prefab);
    EXPECT_FALSE(surplus->GetComponent<PoolableObject>());
    Step();
    EXPECT_TRUE(reference.Get());

    copy.GetTransform().SetParent(&SceneObject::Create("Holder").GetTransform());
    // Destroying the holder must not take the pooled child along; copy is moved back to its pool
    // instead.
    ObjectPoolController::Destroy(copy.GetTransform().Parent()->Owner());
    ObjectPoolController::Destroy(*surplus);
    Step();
    EXPECT_FALSE(surplus);
    EXPECT_EQ(copy.GetTransform().Parent()->Owner().Name(), "POOL:Spark");

    ASSERT_EQ(&ObjectPoolController::Instantiate(prefab), &copy);
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(0));
    // The object is the same one, but the reference was made in its earlier life and no longer
    // resolves.
    EXPECT_FALSE(reference.Get());
    // Shared so that the story can still be read after the object is destroyed.
    const auto witness = Share(copy.GetComponent<Witness>());
    copy.DestroyNow();
    // Returning to the pool sends destroy, and reuse sends create and start again. born and dead
    // frame the real lifetime and appear once.
    EXPECT_EQ(witness->story, "create born start destroy create start destroy dead ");
    EXPECT_TRUE(ObjectPoolController::Instantiate(prefab).GetComponent<PoolableObject>());
}

TEST_F(PoolsTest, PreloadingFillsThePoolOnce) {
    prefab.AddComponent<PoolableObject>().preloadCount = 3;
    ObjectPoolController::Preload(prefab);
    ObjectPoolController::Preload(prefab);
    auto& poolable = ObjectPoolController::Instantiate(prefab).RequireComponent<PoolableObject>();
    // Two waiting and one in use make 3; a second preload that added more would give 6. Of these,
    // just the one in use can be deactivated.
    EXPECT_EQ(poolable.GetAllPoolableObjectsOfMyKind(true).size(), 3u);
    EXPECT_EQ(poolable.DeactivateAllPoolableObjectsOfMyKind(), 1);
}

TEST_F(PoolsTest, ARegisteredComponentIsListedUnderItsClassAndBases) {
    struct Lamp : RegisteredComponent {};
    struct Torch : Lamp {};
    using namespace RegisteredComponentController;
    SceneObject::Create("Lamp").AddComponent<Lamp>();
    auto& torch = SceneObject::Create("Torch").AddComponent<Torch>();
    EXPECT_EQ(InstanceCountOfType<Lamp>(), 2);
    // The common root itself is not listed, though Lamp counts its derived Torch.
    EXPECT_EQ(InstanceCountOfType<RegisteredComponent>(), 0);
    EXPECT_THAT(GetAllOfType(TypeOf<Torch>()), testing::ElementsAre(&torch));
    torch.DestroyNow();
    EXPECT_EQ(InstanceCountOfType<Lamp>(), 1);
}

TEST_F(PoolsTest, OnlyPooledCopiesTakeThePoseOfAPoolableTemplate) {
    prefab.GetTransform().SetPosition({1, 2, 3});
    const auto placeOfCopy = [&] { return ObjectPoolController::Instantiate(prefab).GetTransform().Position(); };
    EXPECT_EQ(placeOfCopy(), Vector3(1, 2, 3));
    // Copies from placeOfCopy stay in use, so the first takes the pool's one place and the
    // template's pose, while the next exceeds the limit and lands at the origin.
    prefab.AddComponent<PoolableObject>().maxPoolSize = 1;
    EXPECT_EQ(placeOfCopy(), Vector3(1, 2, 3));
    EXPECT_EQ(placeOfCopy(), Vector3(0));
}

} // namespace
} // namespace brisklane::core
