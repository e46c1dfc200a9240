#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "tests/support/display/DisplayTest.h"

namespace brisklane::tests {

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};

/// A screen of 100 x 100 pixels, on which a black camera shows the world's x and y from -5 to 5.
class RenderTest : public DisplayTest {
protected:
    RenderTest() : DisplayTest(100, 100) {
        Add(R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true}]})");
    }

    SceneObject& Add(std::string_view json) {
        const std::string path = "Object" + std::to_string(++added);
        WriteContent(path + ".json", json);
        return Instantiate(Resources::RequireTemplate(path));
    }

    static Texel SeenAt(float x, float y) {
        return Screenshot().At(static_cast<int>(x * 10 + 50), static_cast<int>(y * 10 + 50));
    }

private:
    int added = 0;
};

} // namespace brisklane::tests
