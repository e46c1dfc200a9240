/*
 * Follows an asset link from its guid through the map of project paths to a loaded resource or
 * streaming file. The fixture writes the map and the files and restarts the engine, and each test
 * makes its links from guids. Loading is tried on demand, with callbacks, through a queue and as
 * stepped routines.
 */
#include "core/assets/AssetReference.h"

#include "core/assets/AsyncOperationExtension.h"
#include "core/util/PathUtils.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <sys/stat.h>

#include <fstream>

namespace brisklane::core {
namespace {

struct AssetReferenceTest : tests::EngineTest {
    AssetReferenceTest() {
        WriteContent("Props/Cup.json", R"({"name": "Cup"})");
        WriteContent("StreamingAssets/Data/a.bin", "bytes");
        // "lost" is in the map but has no file, while the tests' "unknown" is not in the map at
        // all; the two fail at different points.
        WriteContent("StreamingAssets/guids", R"({"cup": "Assets/Resources/Props/Cup.prefab",
            "bin": "Assets/StreamingAssets/Data/a.bin", "lost": "Assets/StreamingAssets/lost.bin"})");
        Restart();
    }

    static std::shared_ptr<AssetLink> Link(std::string guid) {
        auto link = std::make_shared<AssetLink>();
        link->assetGUID = std::move(guid);
        return link;
    }
};

TEST_F(AssetReferenceTest, ProjectPathsBecomeResourceAndStreamingPaths) {
    EXPECT_EQ(Link("cup")->Name(), "Cup");
    EXPECT_EQ(Link("bin")->CachedWWWStreamingAssetPath(), "jar:file://" + PathUtils::GetDataRoot() + "/Data/a.bin");
    // The first Resources folder is cut off with all before it, a second one stays, and the
    // extension goes. A path without an extension does not count as a resource.
    EXPECT_EQ(AssetLink("A/Resources/B/Resources/C.png").ResourcePath(), "B/Resources/C");
    EXPECT_FALSE(AssetLink("A/Resources/Bare").IsResource());
    EXPECT_EQ(AssetResource("UI/Icon").ResourcePath(), "UI/Icon");
    EXPECT_FALSE(Link("unknown")->IsAssetExists());
}

TEST_F(AssetReferenceTest, GettersLoadOnDemand) {
    const auto instance = std::dynamic_pointer_cast<SceneObject>(Link("cup")->GetInstance());
    ASSERT_TRUE(instance && instance->IsActiveInHierarchy());
    const auto bin = Link("bin");
    // No load was asked for before, so the getter has to do it and return the finished request.
    EXPECT_EQ(bin->GetWWW()->Bytes(), "bytes");
    bin->Dispose();
    EXPECT_FALSE(bin->IsLoaded());
    EXPECT_FALSE(Link("lost")->GetWWW());
}

TEST_F(AssetReferenceTest, CallbackGettersAlwaysAnswer) {
    std::map<std::string, bool> found;
    // Keeps the links alive until their callbacks have run.
    std::vector<std::shared_ptr<AssetLink>> links;
    for (const std::string guid : {"cup", "unknown"})
        links.emplace_back(Link(guid))->GetAssetAsync([&, guid](const auto& asset) { found[guid] = asset != nullptr; });
    for (const std::string guid : {"bin", "lost"})
        links.emplace_back(Link(guid))->GetWWWAsync([&, guid](const auto* request) {
            found[guid] = request != nullptr;
        });
    // This link dies at the end of the statement, and its callback must die with it.
    Link("cup")->GetAssetAsync([](const auto&) { FAIL() << "the link is gone"; });
    Step(3);
    // Failures are answered too, with null, so all four guids have an entry.
    EXPECT_EQ(found, (std::map<std::string, bool>{{"cup", true}, {"unknown", false}, {"bin", true}, {"lost", false}}));
}

TEST_F(AssetReferenceTest, AFaultyMapIsEmpty) {
    // One entry that is not a text voids the whole map, the good one included. The rewrite has to
    // come before the first link, since a map already read would still hold the cup.
    WriteContent("StreamingAssets/guids", R"({"cup": "Assets/Resources/Props/Cup.prefab", "odd": [1]})");
    EXPECT_FALSE(Link("cup")->IsAssetExists());
}

TEST_F(AssetReferenceTest, TheQueueHoldsAHeadThatIsStillLoading) {
    const auto pipe = DataFolder() / "slow";
    // Opening a pipe for reading blocks until someone opens it for writing, so the load stays
    // unfinished for as long as the test needs.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto slow = std::make_shared<AssetStreaming>(pipe);
    AssetQueue queue;
    queue.Enqueue(slow);
    slow->LoadAsync();
    // IsLoaded is true as soon as the load has begun. The queue must not rely on it, and it keeps
    // the head while it returns null.
    EXPECT_TRUE(slow->IsLoaded());
    EXPECT_FALSE(queue.Dequeue());
    // Opening and closing the other end gives the reader an empty file, which ends the load; the
    // next frame delivers it.
    std::ofstream(pipe).close();
    Step();
    EXPECT_EQ(queue.Dequeue(), slow);
}

TEST_F(AssetReferenceTest, ARoutineStepsOnceAFrameUntilItEndsOrIsStopped) {
    using namespace AsyncOperationExtension;
    int steps = 0;
    int finished = 0;
    // The first step runs at once, so one frame makes two. The third returns false, which ends the
    // routine and calls the second function.
    StartCoroutine([&] { return ++steps < 3; }, [&] { ++finished; });
    // A stopped routine does not call its end function, so finished stays at 1. Stopping an empty
    // handle does nothing.
    StopCoroutine(StartCoroutine(Delay(1), [&] { ++finished; }));
    StopCoroutine({});
    Step();
    EXPECT_EQ(steps, 2);
    Step(5);
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace brisklane::core
