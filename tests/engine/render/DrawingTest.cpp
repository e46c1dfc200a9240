/*
 * Puts small scenes in front of the fixture's camera and compares pixels or whole screenshots with
 * expected colours. SeenAt takes a screenshot, which draws the scene as it stands, so many checks
 * need no frame to pass; the tests of trails, still pictures and the frame loop step or run frames
 * themselves. The camera stands at z = -10 and looks along +z, so a smaller z is nearer. The pixel
 * values of the crossing squares serve several tests.
 */
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "tests/engine/render/RenderTest.h"
#include "tools/bench/allocations/Allocations.h"

#include <GLES3/gl3.h>

namespace brisklane::tests {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DrawingTest : public RenderTest {
protected:
    SpriteRenderer& AddSquare(Color color, float z, std::string_view material = "Materials/Unlit") {
        auto& square = SceneObject::Create("Square").AddComponent<SpriteRenderer>();
        square.SetSharedMaterial(Resources::Require<Material>(material));
        square.color = color;
        square.GetTransform().SetPosition({0, 0, z});
        return square;
    }

    /// A red square, and a wider blue one that comes through it at x = 0.1. A pixel is 0.1 wide.
    static MeshRenderer& AddCrossingSquares() {
        // The blue square's depth falls from 1 at x = -0.9 to -1 at x = 1.1, so z = 0.1 - x: left
        // of 0.1 it lies behind the red one at z = 0, right of it before. It starts a pixel
        // further right than red, which leaves the red edge at x = -1 free. Both are one mesh, so
        // the crossing lies within a single renderer.
        const Vector4 red(1, 0, 0, 1), blue(0, 0, 1, 1);
        auto& model = SceneObject::Create("Model").AddComponent<MeshRenderer>();
        model.SetSharedMaterial(Resources::Require<Material>("Materials/Unlit"));
        model.mesh = std::make_shared<Mesh>(MeshData{.positions = {{-1, -1, 0},
                                                                   {-1, 1, 0},
                                                                   {1, 1, 0},
                                                                   {1, -1, 0},
                                                                   {-0.9f, -2, 1},
                                                                   {-0.9f, 2, 1},
                                                                   {1.1f, 2, -1},
                                                                   {1.1f, -2, -1}},
                                                     .colors = {red, red, red, red, blue, blue, blue, blue},
                                                     .indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}});
        return model;
    }
};

TEST_F(DrawingTest, DepthHidesAndSortingOrderOutranksDistance) {
    AddSquare(Red, 0);
    AddSquare(Green, 1);
    AddSquare(Green, 2, "Materials/Transparent");
    EXPECT_THAT(SeenAt(0, 0), IsNear(Red));

    // Blending goes from back to front: green at -1 covers red, then blue at half alpha over it
    // gives (0, 0.5, 0.5). The nearer sprite is added first, so drawing in order of creation would
    // end in plain green.
    AddSquare(Blue.WithAlpha(0.5f), -2, "Materials/Transparent");
    SpriteRenderer& further = AddSquare(Green, -1, "Materials/Transparent");
    EXPECT_THAT(SeenAt(0, 0), IsNear({0, 0.5f, 0.5f}));
    // A higher order is drawn later whatever its distance. The nearer blue must not stop it, so
    // sprites of this material may leave no depth behind.
    further.sortingOrder = 1;
    EXPECT_THAT(SeenAt(0, 0), IsNear(Green));
    further.SetEnabled(false);
    EXPECT_THAT(SeenAt(0, 0), IsNear({0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, BackFacesAreCulledAlsoUnderAMirror) {
    Transform& square = AddSquare(Red, 0).GetTransform();
    // A mirror reverses the winding of the corners on screen, so culling has to allow for the sign
    // of the scale; otherwise the front would vanish here.
    square.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt(0, 0), IsNear(Red));
    // Half a turn shows the mirrored square from behind, so merely switching culling off for
    // mirrored objects would fail.
    square.SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(SeenAt(0, 0), IsNear(Color::Black()));
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrderOfDepth) {
    Camera& first = *Camera::All().front();
    first.cullingMask = LayerMask::Of({"Default"});
    first.backgroundColor = Blue;
    // Depth 1 puts this camera after the first. It clears depth alone, so the first one's blue
    // stays where it draws nothing, as at (3, 3), while its green square at z = 5 shows over the
    // red one at 0.
    auto& second = Add(R"({"position": [0, 0, -10], "components": [
        {"type": "Camera", "orthographic": true, "depth": 1, "clear": "Depth", "cullingMask": ["UI"]}]})")
                       .RequireComponent<Camera>();
    AddSquare(Red, 0);
    AddSquare(Green, 5).Owner().SetLayer(*Layers::IndexOf("UI"));
    EXPECT_THAT(SeenAt(0, 0), IsNear(Green));
    EXPECT_THAT(SeenAt(3, 3), IsNear(Blue));

    // With the first camera's depth kept, red at z = 0 hides green at z = 5.
    second.clear = CameraClear::Nothing;
    EXPECT_THAT(SeenAt(0, 0), IsNear(Red));
    second.clear = CameraClear::Depth;
    // Now it draws before the first camera, whose background and red square then cover its green.
    second.depth = -1;
    EXPECT_THAT(SeenAt(0, 0), IsNear(Red));
}

TEST_F(DrawingTest, ACamerasConversionsAgreeWithWhatItDrawsAtAnySize) {
    Camera& camera = *Camera::All().front();
    camera.GetTransform().SetPositionAndRotation({1, 6, -8}, FromEuler({35, -10, 5}));
    camera.fitAspect = 1;
    const Vector3 point{2, 1, 0};
    AddSquare(Red, 0).GetTransform().SetPosition(point);

    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const float fittedX = camera.WorldToViewportPoint(point).x;
        for (const Vector2Int& size : {Vector2Int(200, 120), Vector2Int(90, 160)}) {
            GetDisplay().Resize(size.x, size.y);
            const Vector3 screen = camera.WorldToScreenPoint(point);
            EXPECT_THAT(Screenshot().At(static_cast<int>(screen.x), static_cast<int>(screen.y)), IsNear(Red));
            EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-3);
            const Ray ray = camera.ScreenPointToRay(screen);
            // The distance from the ray's own origin leads to the point only if the direction has
            // unit length, wherever the ray starts.
            EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3);
        }
        // In the orthographic pass the first value comes from the 100 x 100 screen and this one
        // from 90 x 160: with fitAspect 1, the narrower screen keeps the point at the same
        // fraction of its width.
        EXPECT_NEAR(camera.WorldToViewportPoint(point).x, fittedX, 1e-5);
    }
}

TEST_F(DrawingTest, OutlinesAndCrossingsOfMeshesAreAntialiased) {
    AddCrossingSquares();

    // These read pixel columns 38, 39, 49, 50 and 51. Red begins at column 40 and its soft outline
    // lies just outside, half red in column 39. The squares cross at x = 0.1, between columns 50
    // and 51; the even blend falls in column 50, while 49 and 51 keep their pure colours.
    EXPECT_THAT(SeenAt(-1.15f, 0), IsNear({0, 0, 0}));
    EXPECT_THAT(SeenAt(-1.05f, 0), IsNear({0.5f, 0, 0}));
    EXPECT_THAT(SeenAt(-0.05f, 0), IsNear({1, 0, 0}));
    EXPECT_THAT(SeenAt(0.05f, 0), IsNear({0.5f, 0, 0.5f}));
    EXPECT_THAT(SeenAt(0.15f, 0), IsNear({0, 0, 1}));
}

// Takes the channel that differs most and leaves alpha out. The byte channels widen to int before
// the subtraction, so a negative difference survives until abs: (250, 10, 0) against (240, 30, 0)
// gives 20.
int Difference(Texel a, Texel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Walks the first picture's texels, so the other must have at least as many.
int MostDifferent(const Picture& picture, const Picture& other) {
    int most = 0;
    for (size_t index = 0; index < picture.texels.size(); ++index)
        most = std::max(most, Difference(picture.texels[index], other.texels[index]));
    return most;
}

// Counts texels instead of measuring them, for cases where a few may differ strongly. A difference
// of 1, which rounding can cause, does not count.
int DifferentTexels(const Picture& picture, const Picture& other) {
    int count = 0;
    for (size_t index = 0; index < picture.texels.size(); ++index)
        count += Difference(picture.texels[index], other.texels[index]) > 1;
    return count;
}

TEST_F(DrawingTest, AStillRendererLooksAsItWouldDrawnAndShowsEachChangeAtOnce) {
    // Solid squares behind it and before it, and a translucent one before it.
    AddSquare(Green, 2).size = Vector2(0.8f);
    SpriteRenderer& before = AddSquare({1, 1, 0}, -1.5f);
    before.size = Vector2(0.6f);
    before.GetTransform().SetPosition({0.8f, 0.8f, -1.5f});
    AddSquare(Blue.WithAlpha(0.5f), -2, "Materials/Transparent").size = Vector2(1);
    MeshRenderer& model = AddCrossingSquares();
    const auto& renderer = Global<SceneRenderer>();
    const auto seen = [&](bool isStill) {
        model.isStill = isStill;
        return Screenshot();
    };
    const Picture drawn = seen(false);
    const int callsDrawn = renderer.CallsDrawn();
    // The frame that finds its calls as they were draws the picture, which later frames show.
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_LE(MostDifferent(seen(true), drawn), 1) << frame;
    // The kept picture takes one call fewer than drawing the model itself, so this shows that it
    // was really used.
    EXPECT_EQ(renderer.CallsDrawn(), callsDrawn - 1);

    MaterialPropertyBlock block;
    const std::pair<std::string_view, std::function<void(bool)>> changes[] = {
        {"moved",
         [&](bool done) {
             model.GetTransform().SetPosition({done ? 0.5f : 0.0f, 0, 0});
         }},
        {"own material", [&](bool done) { model.OwnMaterial()->SetMainColor(done ? Green : Color::White()); }},
        {"property block",
         [&](bool done) {
             block.SetColor(ColorProperty, done ? Blue : Color::White());
             model.SetPropertyBlock(block);
         }},
        {"camera turned",
         [&](bool done) {
             Camera::All().front()->GetTransform().SetRotation(FromEuler({0, 0, done ? 30.0f : 0.0f}));
         }},
        {"background", [&](bool done) { Camera::All().front()->backgroundColor = done ? Blue : Color::Black(); }}};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change(true);
        // The reference is the changed scene drawn live. The change is then taken back long enough
        // for a picture of the old state to form, so the next still frame would show that picture
        // if the change went unnoticed.
        const Picture changed = seen(false);
        change(false);
        for (int frame = 0; frame < 3; ++frame)
            seen(true);
        change(true);
        EXPECT_LE(MostDifferent(seen(true), changed), 1);
        // Once the picture is drawn anew, where the two pieces cross under soft lines a texel may come out otherwise.
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_LE(DifferentTexels(seen(true), changed), 1) << frame;
        // Makes sure that the change can be seen at all, since an invisible one would pass the
        // comparisons above.
        EXPECT_GT(MostDifferent(changed, drawn), 100);
        change(false);
    }

    // What lies behind it shows around it, but not through its soft edge, which blends into the background.
    AddSquare(Green, 3).size = Vector2(4);
    for (int frame = 0; frame < 3; ++frame)
        seen(true);
    EXPECT_THAT(SeenAt(-1.5f, 0), IsNear(Green));
    EXPECT_THAT(SeenAt(-1.05f, 0), IsNear({0.5f, 0, 0}));
    // In the kept picture the edge is half red already mixed with the black background. Drawn
    // live, the same half red falls on the green square and gives (0.5, 0.5, 0).
    model.isStill = false;
    EXPECT_THAT(SeenAt(-1.05f, 0), IsNear({0.5f, 0.5f, 0}));
}

TEST_F(DrawingTest, AFrameBeginsWithItsStillPictureBeforeTheLateUpdateAndDrawsAfreshWhatChangedMeanwhile) {
    GetDisplay().SetDrawingEnabled(true);
    MeshRenderer& model = AddCrossingSquares();
    model.isStill = true;
    SpriteRenderer& cover = AddSquare(Green, -3);
    cover.size = Vector2(1);
    // What the screen holds so far, without drawing it.
    const auto onScreen = [](float x, float y) {
        Texel texel;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(static_cast<int>(x * 10 + 50), static_cast<int>(y * 10 + 50), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &texel);
        return texel;
    };
    std::function<void()> lateUpdate;
    FrameLoop::On(FramePhase::Animation).Subscribe([&] {
        // The function is taken out before it is called, so it serves a single frame and later
        // frames find nothing to run.
        if (lateUpdate)
            std::exchange(lateUpdate, nullptr)();
    });
    Step(3);
    ASSERT_THAT(onScreen(-0.3f, 0.3f), IsNear(Green));

    // The cover is gone by the late update, which already finds the picture behind it on screen.
    cover.Owner().SetActive(false);
    std::optional<Texel> ahead;
    lateUpdate = [&] { ahead = onScreen(-0.3f, 0.3f); };
    Step();
    ASSERT_TRUE(ahead);
    EXPECT_THAT(*ahead, IsNear(Red));
    EXPECT_THAT(onScreen(-0.3f, 0.3f), IsNear(Red));

    // Moved after the picture was shown, the model is drawn where it went, and nothing of the picture stays.
    lateUpdate = [&] { model.GetTransform().SetPosition({3, 0, 0}); };
    Step();
    EXPECT_THAT(onScreen(-0.3f, 0.3f), IsNear(Color::Black()));
    EXPECT_THAT(onScreen(2.5f, 0.3f), IsNear(Red));
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_THAT(onScreen(-0.3f, 0.3f), IsNear(Color::Black())) << frame;
        EXPECT_THAT(onScreen(2.5f, 0.3f), IsNear(Red)) << frame;
    }
}

TEST_F(DrawingTest, PreparingTouchesNoPixelAndEdgesFoundAheadLookTheSame) {
    const Picture before = Screenshot();
    MeshRenderer& model = AddCrossingSquares();
    model.mesh->FindEdges();
    Global<SceneRenderer>().Prepare(model.Owner());
    Picture after(before.width, before.height);
    // Read directly, because Screenshot would draw the model. The call reads whichever framebuffer
    // is bound, so it also relies on Prepare leaving the binding as it was.
    glReadPixels(0, 0, after.width, after.height, GL_RGBA, GL_UNSIGNED_BYTE, after.texels.data());
    for (Texel& texel : after.texels)
        texel.a = 255;
    EXPECT_EQ(after.texels, before.texels);

    EXPECT_THAT(SeenAt(-1.05f, 0), IsNear({0.5f, 0, 0}));
    EXPECT_THAT(SeenAt(0.05f, 0), IsNear({0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, OwnMaterialsAndPropertyBlocksAffectOneRenderer) {
    const auto shared = Resources::Require<Material>("Materials/Unlit");
    std::vector<MeshRenderer*> squares;
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        squares.push_back(&SceneObject::Create("Square").AddComponent<MeshRenderer>());
        squares.back()->mesh = std::make_shared<Mesh>(Mesh::Quad().Data());
        squares.back()->SetSharedMaterial(shared);
        squares.back()->GetTransform().SetPosition({x, 0, 0});
    }
    squares[0]->OwnMaterial()->SetMainColor(Red);
    EXPECT_EQ(squares[0]->OwnMaterial(), squares[0]->OwnMaterials().front());
    MaterialPropertyBlock block;
    block.SetColor("_Color", Green);
    squares[1]->SetPropertyBlock(block);
    // Set last, this shows on the third square alone: the first has a material of its own by now,
    // and the block on the second replaces its _Color. Were the two colours multiplied, green and
    // blue would give black.
    shared->SetMainColor(Blue);

    EXPECT_THAT((std::array{SeenAt(-2, 0), SeenAt(0, 0), SeenAt(2, 0)}),
                ElementsAre(IsNear(Red), IsNear(Green), IsNear(Blue)));
    squares[0]->SetSharedMaterial(shared);
    EXPECT_NE(squares[0]->OwnMaterial(), shared);
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsNamedOnceAndTheRestIsDrawn) {
    WriteContent("Broken.shader", "#pragma fragment\nvoid main() {\n    fragColor = missing;\n}");
    WriteContent("Broken.json", R"({"shader": "Broken"})");
    AddSquare(Green, -1, "Broken");
    AddSquare(Red, 0);
    // Two frames but one logged exception show that the failure is not reported again. The broken
    // square is the nearer one, so red appears because that square is left out.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_THAT(SeenAt(0, 0), IsNear(Red));
    EXPECT_THAT(log.TakeExceptions(),
                ElementsAre(AllOf(HasSubstr("Broken.shader"), HasSubstr(":3("), HasSubstr("missing"))));
}

TEST_F(DrawingTest, ALineShowsItsGradientAndATrailFadesBehindItsObject) {
    auto& line =
        Add(R"({"position": [0, 3, 0], "components": [{"type": "LineRenderer", "positions": [[-4, 0, 0], [4, 0, 0]],
        "startWidth": 1, "endWidth": 1, "colorGradient": {"keys": [[0, "#ff0000"], [0.5, "#00ff00"], [1, "#ff0000"]]}}]})")
            .RequireComponent<LineRenderer>();
    line.SetEndColor(Blue);
    EXPECT_THAT((std::array{SeenAt(-3.95f, 3), SeenAt(0, 3), SeenAt(3.95f, 3)}),
                ElementsAre(IsNear(Red, 8), IsNear(Green, 8), IsNear(Blue, 8)));

    SceneObject& trail =
        Add(R"({"components": [{"type": "TrailRenderer", "time": 0.5, "startWidth": 1, "endWidth": 1}]})");
    // The step before the move gives the trail a point at the origin; the one after it draws the
    // stretch to x = 4, whose middle is read.
    Step();
    trail.GetTransform().SetPosition({4, 0, 0});
    Step();
    EXPECT_THAT(SeenAt(2, 0), IsNear(Color::White()));
    StepSeconds(0.6);
    EXPECT_THAT(SeenAt(2, 0), IsNear(Color::Black()));
}

TEST_F(DrawingTest, ASteadyFrameAllocatesNothing) {
    GetDisplay().SetDrawingEnabled(true);
    Add(R"({"components": [{"type": "ParticleSystem", "rate": 50}, {"type": "SpriteRenderer"}, {"type": "Animator", "states": [
        {"name": "Spin", "clip": {"duration": 0.1, "loop": true, "curves": [{"property": "localScale", "keys": [[0, 1, 1, 1], [0.1, 2, 2, 2]]}]}}]}]})");
    RenderTexture mask(16, 16);
    const auto material = Resources::Require<Material>("Materials/Unlit");
    std::array<Texel, 16> texels;
    const auto frames = [&] {
        Drag({10, 10}, {90, 90});
        const auto previous = RenderTexture::Temporary(16, 16);
        material->SetVector("_Tiling", {1, 1, 0, 0});
        Blit(mask, *previous);
        Blit(*previous, mask, *material);
        mask.Read({0, 0, 4, 4}, texels);
    };
    // The first run fills what is kept between runs, such as the pool behind Temporary, and the
    // counted one must manage with that. The handle to the temporary is released at the end of a
    // run, so the next can borrow the same texture.
    frames();
    EXPECT_EQ(tools::CountAllocations(frames), 0);
}

TEST_F(DrawingTest, AnAssetOutlivesItsDisplayAndServesTheNext) {
    const Texture picture(Picture(1, 1, Texel::From(Green)));
    for (int run = 0; run < 2; ++run) {
        RenderTexture target(2, 2);
        Blit(picture, target);
        EXPECT_THAT(target.ToPicture().At(1, 1), IsNear(Green));
        // The target is still alive here, so its destructor runs after the restart and has to cope
        // with that.
        Restart();
    }
}

TEST_F(DrawingTest, TheRealTimeLoopRunsUntilTheApplicationQuits) {
    int frames = 0;
    Application::SetTargetFrameRate(100000);
    FrameLoop::On(FramePhase::EndOfFrame).Subscribe([&] {
        if (++frames == 3)
            Application::Quit();
    });
    // Run returns once Quit was called; a count of exactly three means that no further frame
    // begins after the one that quits.
    GetDisplay().Run(*runtime);
    EXPECT_EQ(frames, 3);
}

} // namespace
} // namespace brisklane::tests
