/*
 * Drives texture loading, particle helpers and the debug overlay through an engine that advances
 * by explicit steps. Asynchronous loads, particles and taps take effect as frames pass, so the
 * checks depend on where the steps stand. A scripted loader replaces file loading in one test and
 * logs the calls it receives.
 */
#include "core/graphics/CustomGUI.h"
#include "core/graphics/GraphicsExtensions.h"
#include "core/graphics/TextureManager.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace brisklane::core {
namespace {

// Writes down the start, releases and end in order, and keeps the load callback for the test to
// call. A direct load gives 5 and an asynchronous one 6, so the log tells which texture was
// released.
struct ScriptedLoader : ITextureLoader {
    void Init(Callback callbackLoad, Callback) override {
        onLoad = callbackLoad;
        story += "init ";
    }
    TextureInfo GetInfo(const std::string& path) override { return {path != "missing", 8, 2}; }
    NativeTexture LoadTexture(const std::string&, bool) override { return 5; }
    NativeTexture LoadTextureAsync(const std::string&, bool) override { return 6; }
    void ReleaseTexture(NativeTexture texture) override { story += "release" + std::to_string(texture) + " "; }
    void Deinit() override { story += "deinit "; }

    Callback onLoad;
    std::string story;
};

using GraphicsTest = tests::EngineTest;

TEST_F(GraphicsTest, AFileBecomesATextureAndAnythingElseAPlaceholder) {
    WriteContent("good.png", Picture(3, 7).EncodePng());
    WriteContent("bad.png", "not a picture");
    const std::string good = ContentFolder() / "good.png";
    EXPECT_EQ(TextureManager::LoadTexture(good)->Size(), Vector2(3, 7));
    for (const char* name : {"bad.png", "missing.png"})
        EXPECT_EQ(TextureManager::LoadTexture(ContentFolder() / name)->Size(), Vector2(4, 4));

    const auto late = TextureManager::LoadTextureAsync(good, false, 2, 2);
    const auto unloaded = TextureManager::LoadTextureAsync(good, false, 2, 2);
    // Unloading before the load has finished detaches the texture: it keeps its 2 by 2 size while
    // late turns into the 3 by 7 picture.
    TextureManager::UnloadTexture(unloaded);
    EXPECT_EQ(late->Size(), Vector2(2, 2));
    Step(2);
    EXPECT_EQ(late->Size(), Vector2(3, 7));
    EXPECT_EQ(unloaded->Size(), Vector2(2, 2));
}

TEST_F(GraphicsTest, ARegisteredLoaderMakesAndTakesBackTheTextures) {
    const auto loader = std::make_shared<ScriptedLoader>();
    TextureManager::RegisterLoader(loader);
    EXPECT_EQ(TextureManager::LoadTexture("a")->ExternalName(), 5u);
    EXPECT_EQ(TextureManager::LoadTexture("missing")->Size(), Vector2(4, 4));
    const auto late = TextureManager::LoadTextureAsync("a", false, 1, 1);
    // The request known as 6 is answered with texture 9 from another thread. The unload below must
    // therefore release 9, without a frame in between, and the second unload must release nothing
    // more.
    std::jthread([&] { loader->onLoad(6, 9); }).join();
    TextureManager::UnloadTexture(late);
    TextureManager::UnloadTexture(late);
    TextureManager::RegisterLoader(std::make_shared<ScriptedLoader>());
    EXPECT_EQ(loader->story, "init release9 deinit ");
}

TEST_F(GraphicsTest, EffectHelpersReachTheWholeHierarchy) {
    using namespace SceneObjectAnimationExtension;
    SceneObject& root = SceneObject::Create("Root");
    auto& steam = SceneObject::Create("Steam", &root.GetTransform()).AddComponent<ParticleSystem>();
    steam.rate = 60;
    PlayFX(root);
    Step(10);
    // With false, emission ends but the living particles stay; ResetFX then clears them and starts
    // again.
    StopFX(root, false);
    EXPECT_TRUE(!steam.IsEmitting() && steam.ParticleCount() > 0);
    ResetFX(root);
    EXPECT_TRUE(steam.IsEmitting() && steam.ParticleCount() == 0);

    steam.sortingOrder = 7;
    SceneObjectExtension::SetSortingLayerRecursively(root, 2);
    EXPECT_EQ(std::pair(steam.sortingLayer, steam.sortingOrder), std::pair(2, 7));
}

TEST_F(GraphicsTest, TheDebugOverlayIsSwitchedByQuickTapsInItsAreaOrFourFingers) {
    SceneObject::Create("Overlay").AddComponent<CustomGUI>().clicksRectMaxRelativePosition = Vector2(0.2f);
    ASSERT_EQ(CustomGUI::HasFoundInstance(), IsDebugBuild);
    bool wasDrawn = false;
    CustomGUI::OnDebugGUI().Subscribe([&] { wasDrawn = true; });
    const auto isOn = [&] {
        // Cleared first, so the answer speaks for the one frame stepped here.
        wasDrawn = false;
        Step();
        return wasDrawn;
    };
    const auto tapFiveTimes = [&](Vector2 point, double pause) {
        for (int tap = 0; tap < 5; ++tap) {
            Input::InjectPointerDown(point);
            Input::InjectPointerUp(point);
            StepSeconds(pause);
        }
    };

    // The first series is quick but outside the area, the second inside but with 0.7 seconds
    // between taps; neither may switch the overlay.
    tapFiveTimes({300, 300}, 0.1);
    tapFiveTimes({10, 10}, 0.7);
    EXPECT_FALSE(isOn());
    tapFiveTimes({10, 10}, 0.1);
    EXPECT_EQ(isOn(), IsDebugBuild);
    for (int finger = 0; finger < 4; ++finger)
        Input::InjectTouch(finger, TouchPhase::Began, {300, 300});
    Step(10);
    // The fingers are still down. If holding them switched the overlay in each frame, one of two
    // neighbouring frames would show it, so both are checked.
    EXPECT_FALSE(isOn() || isOn());
}

} // namespace
} // namespace brisklane::core
