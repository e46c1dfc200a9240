// The parts of the engine together, in one scene that is built from data.

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/display/DisplayTest.h"
#include "tools/content/Model.h"

#include <glm/gtc/constants.hpp>

namespace brisklane::tests {
namespace {

using testing::ElementsAre;

// What a pixel must show where nothing covers it.
constexpr Color Background{0.2f, 0.4f, 0.6f};

/// Sets everything going when the button is clicked.
struct ShowcaseDirector final : Component, IAnimationEventReceiver {
    Handle<Button> button;
    Handle<Rigidbody> ball;
    Handle<ParticleSystem> steam;
    Handle<SpriteRenderer> mask;
    std::shared_ptr<Material> brush;
    // Created here and left out of Describe, since content doesn't supply it.
    std::shared_ptr<RenderTexture> painted = std::make_shared<RenderTexture>(64, 64);

    static void Describe(TypeBuilder<ShowcaseDirector>& type) {
        using Self = ShowcaseDirector;
        type.Field("button", &Self::button)
            .Field("ball", &Self::ball)
            .Field("steam", &Self::steam)
            .Field("mask", &Self::mask)
            .Field("brush", &Self::brush);
    }

    void OnCreate() override {
        // The mask shares the texture instead of copying it, so whatever Go() paints shows up on
        // screen.
        mask->texture = painted;
        button->OnClick.Subscribe(this, &ShowcaseDirector::Go);
    }

    void Go() {
        Log::Info("Clicked");
        Owner().RequireComponent<Animator>().SetTrigger("Raise");
        steam->Play();
        ball->AddImpulse({3.5f, 0, 0});
        // A texture can't be reliably read while it is being drawn to, so the picture so far is
        // copied aside and the brush then draws from that copy back into the original.
        const auto previous = RenderTexture::Temporary(painted->Width(), painted->Height());
        Blit(*painted, *previous);
        Blit(*previous, *painted, *brush);
    }

    void OnAnimationEvent(std::string_view name) override { Log::Info(name); }
};

struct ShowcaseGoal final : Component, ITriggerListener {
    // Doesn't ask which collider came in. The test expects a single "Scored", so just one may
    // enter.
    void OnTriggerEnter(Collider&) override { Log::Info("Scored"); }
};

/// A rounded band, 2 long and 0.6 wide, whose far half follows the bone at its middle.
tools::Model Flag() {
    // Used both along the band and around it: 9 by 9 points, 8 by 8 quads and 384 indices.
    constexpr std::uint32_t Steps = 8;
    tools::ModelMesh band{.name = "Flag"};
    for (std::uint32_t column = 0; column <= Steps; ++column) {
        for (std::uint32_t row = 0; row <= Steps; ++row) {
            const float arc = glm::pi<float>() * static_cast<float>(row) / Steps;
            // Runs from straight down over -z to straight up as the arc goes from 0 to pi. The
            // radius of 0.3 makes the band 0.6 wide.
            const Vector3 normal(0, -std::cos(arc), -std::sin(arc));
            band.positions.push_back(Vector3(2.0f * static_cast<float>(column) / Steps, 0, 0) + normal * 0.3f);
            band.normals.push_back(normal);
            // Columns 0 to 4 follow joint 0 and columns 5 to 8 joint 1. With one full weight each,
            // the bend happens between columns 4 and 5.
            band.joints.emplace_back(column > Steps / 2, 0, 0, 0);
            band.weights.emplace_back(1, 0, 0, 0);
            // Points are numbered column by column: column 1, row 2 is 1 * 9 + 2 = 11, and its
            // neighbour in the next column is 20.
            const std::uint32_t at = column * (Steps + 1) + row;
            // The last row and column start no quad. The corners are wound so that the front faces
            // the way the normals point.
            if (column < Steps && row < Steps)
                band.indices.insert(band.indices.end(),
                                    {at, at + 1, at + Steps + 2, at, at + Steps + 2, at + Steps + 1});
        }
    }
    // The order of the bones gives the joint numbers used above. Tip hangs on bone 0, one unit
    // along, which is the middle of the band.
    return {{band}, {{"Root"}, {"Tip", 0, {1, 0, 0}}}};
}

class ShowcaseTest : public DisplayTest {
protected:
    ShowcaseTest() {
        RegisterPhysicsTypes();
        RegisterUiTypes();
        RegisterTypes<ShowcaseDirector, ShowcaseGoal>();
        WriteContent("Flag.glb", tools::EncodeGlb(Flag()));
        // Called without options, copy takes a folder's direct files and throws if a name is
        // already taken, so the content can't bring its own "Flag.glb". Both must be in place
        // before the scene is loaded.
        std::filesystem::copy(SHOWCASE_CONTENT, ContentFolder());
        runtime->LoadScene("Showcase");
        Step();
    }

    static Texel At(const Picture& shot, float x, float y) {
        // One unit is 100 pixels and the origin lies at pixel (270, 480), so (1.5, -0.5) is read
        // at (420, 430).
        return shot.At(static_cast<int>(270 + x * 100), static_cast<int>(480 + y * 100));
    }

    // Looks at the rows from bottom up to but not including top, over the full width. Only exact
    // white counts, so blended letter edges don't.
    static int CountWhite(const Picture& shot, int bottom, int top) {
        const auto rows =
            std::span(shot.texels)
                .subspan(static_cast<size_t>(bottom) * shot.width, static_cast<size_t>(top - bottom) * shot.width);
        return static_cast<int>(std::ranges::count(rows, Texel::From(Color::White())));
    }
};

TEST_F(ShowcaseTest, AClickSetsEveryPartOfTheEngineGoing) {
    const Picture before = Screenshot("before");
    EXPECT_GT(At(before, 0.8f, 1.7f).r, At(before, 0.8f, 1.25f).r + 40) << "The flag is lit from above.";
    // The flag's tip, the steam and the painted mask appear at these points later, so they have to
    // be empty now.
    for (const Vector2& empty : {Vector2(0, 2.3f), Vector2(1.5f, -0.5f), Vector2(-1.4f, -0.5f)})
        EXPECT_THAT(At(before, empty.x, empty.y), IsNear(Background));
    EXPECT_GT(CountWhite(before, 880, 940), 500) << "Latin text";
    EXPECT_GT(CountWhite(before, 820, 880), 500) << "Cyrillic text";

    Tap({100, 100});
    // Drops everything logged so far, because the check below wants exactly the three lines of the
    // real click, in order.
    log.Clear();
    Tap({270, 100});
    StepSeconds(5);
    EXPECT_THAT(log.Lines(), ElementsAre("Clicked", "Raised", "Scored"));

    const Picture after = Screenshot("after");
    // This point was on the flag before its far half turned up.
    EXPECT_THAT(At(after, 0.8f, 1.5f), IsNear(Background));
    EXPECT_GT(At(after, 0, 2.3f).r, 200) << "The flag's tip has turned up.";
    EXPECT_THAT(At(after, 1.5f, -0.5f), IsNear(Color::White(), 10)) << "Steam";
    EXPECT_THAT(At(after, -1.4f, -0.5f), IsNear({0, 1, 0})) << "The painted mask";
    EXPECT_THAT(At(after, 1.45f, -2.2f), IsNear({1, 0, 0})) << "The ball rests in the goal.";

    const Picture mask = Scene::Current().FindComponent<ShowcaseDirector>()->painted->ToPicture();
    // The brush leaves one disc of radius 16 in pure green: pi * 16 * 16 is about 804 texels, give
    // or take 16 for the jagged edge.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(mask.texels, Texel{0, 255, 0, 255})),
                glm::pi<double>() * 16 * 16, 16);
}

} // namespace
} // namespace brisklane::tests
