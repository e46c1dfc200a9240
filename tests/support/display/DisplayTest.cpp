/*
 * Gives an engine test an offscreen display, pointer gestures and screenshots to compare. The
 * display is attached to the runtime, so it has to be opened again whenever the runtime is
 * replaced. Gestures inject pointer input and step a frame after each event, which lets the world
 * see press, movement and release apart.
 */
#include "tests/support/display/DisplayTest.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/RenderTypes.h"

namespace brisklane::engine {

// GoogleTest prints a texel with this in failure messages: 255, 128, 0, 255 reads `#ff8000ff`.
void PrintTo(const Texel& texel, std::ostream* stream) {
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", texel.r, texel.g, texel.b, texel.a);
}

} // namespace brisklane::engine

namespace brisklane::tests {
namespace {

// The largest difference of the four channels decides, alpha included. With a tolerance of 2, 100
// against 102 matches and 100 against 103 does not.
MATCHER_P2(IsNearTexel, expected, tolerance, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

} // namespace

DisplayTest::DisplayTest(int width, int height) : options{.width = width, .height = height, .offscreen = true} {
    RegisterRenderTypes();
    RegisterAnimationTypes();
    OpenDisplay();
}

void DisplayTest::Restart() {
    EngineTest::Restart();
    OpenDisplay();
}

void DisplayTest::OpenDisplay() {
    runtime->Attach<Display>(options).SetDrawingEnabled(false);
}

Picture DisplayTest::Screenshot(std::string_view label) {
    Picture picture = GetDisplay().Screenshot();
    if (const char* folder = std::getenv("BRISKLANE_SHOTS")) {
        // Names of parameterized tests contain slashes, which would read as folders: `Draws/1`
        // with the label `end` becomes `Draws_1-end.png`.
        const std::string test = ReplaceAll(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "_");
        ReplaceFile(std::filesystem::path(folder) / fmt::format("{}{}{}.png", test, label.empty() ? "" : "-", label),
                    picture.EncodePng());
    }
    return picture;
}

void DisplayTest::Press(Vector2 position) {
    Input::InjectPointerDown(position);
    Step();
}

void DisplayTest::MoveTo(Vector2 position) {
    Input::InjectPointerMove(position);
    Step();
}

void DisplayTest::Release() {
    // Lets go where the pointer last was, so a release adds no movement.
    Input::InjectPointerUp(Input::PointerPosition());
    Step();
}

void DisplayTest::Tap(Vector2 position) {
    Press(position);
    Release();
}

void DisplayTest::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // With 4 frames the pointer stops at a quarter, half, three quarters and the end. With 0 it
    // never moves, and the release happens at `from`.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
}

testing::Matcher<Texel> IsNear(Color color, int tolerance) {
    return IsNearTexel(Texel::From(color), tolerance);
}

} // namespace brisklane::tests
