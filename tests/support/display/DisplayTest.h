#pragma once

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "tests/support/EngineTest.h"

#include <ostream>

namespace brisklane::engine {
void PrintTo(const Texel& texel, std::ostream* stream);
}

namespace brisklane::tests {

/// An `EngineTest` with an offscreen display, and with the render and animation types registered. Steps do not draw,
/// which keeps them quick; screenshots do.
class DisplayTest : public EngineTest {
protected:
    explicit DisplayTest(int width = 540, int height = 960);

    /// Ends the run and begins another, with a new display.
    void Restart();
    [[nodiscard]] static Display& GetDisplay() { return *Display::Current(); }

    /// If the environment's BRISKLANE_SHOTS names a folder, it is also saved there under the test's name and `label`.
    static Picture Screenshot(std::string_view label = {});

    /// Each feeds the pointer and steps one frame; a tap takes two.
    void Press(Vector2 position);
    void MoveTo(Vector2 position);
    void Release();
    void Tap(Vector2 position);
    void Drag(Vector2 from, Vector2 to, int frames = 10);

private:
    void OpenDisplay();

    DisplayOptions options;
};

/// Matches a texel each of whose channels is within `tolerance` (of 255) of the colour.
testing::Matcher<Texel> IsNear(Color color, int tolerance = 3);

} // namespace brisklane::tests
