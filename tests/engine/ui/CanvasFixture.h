/*
 * Builds UI scenes from JSON snippets and checks where their rectangles land on the screen. Show
 * wraps a snippet in a canvas template, instantiates it and steps one frame, so that the layout is
 * there when ExpectRect or a tap looks at it.
 */
#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/UiTest.h"

namespace brisklane::tests {

class CanvasFixture : public UiTest {
protected:
    CanvasFixture() {
        RegisterRenderTypes();
        RegisterUiTypes();
    }

    /// Shows a list of objects on an overlay canvas whose unit is a pixel, in a screen of 540 x 960.
    void Show(std::string_view children, std::string_view moreComponents = "") {
        // The counter gives a second Show in the same test a template of its own. It also makes
        // the first canvas "Canvas0", a name that tests look up.
        const std::string name = "Canvas" + std::to_string(shown++);
        WriteContent(name + ".json", std::string(R"({"components": [{"type": "Canvas"}, {"type": "EventSystem"})") +
                                         std::string(moreComponents) + R"(], "children": [)" + std::string(children) +
                                         "]}");
        Instantiate(Resources::RequireTemplate(name));
        Step();
    }

    static void ExpectRect(std::string_view path, const Rect& expected) {
        const Rect actual = ScreenRectOf(Find(path).GetTransform());
        EXPECT_THAT(
            (std::array{actual.x, actual.y, actual.width, actual.height}),
            testing::Pointwise(testing::FloatNear(0.01f), {expected.x, expected.y, expected.width, expected.height}))
            << path;
    }

private:
    int shown = 0;
};

} // namespace brisklane::tests
