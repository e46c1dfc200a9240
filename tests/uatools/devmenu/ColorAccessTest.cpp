/*
 * Checks on live components that a built-in colour access works its own kind of target and returns
 * nothing for another.
 */
#include "uatools/devmenu/ColorAccess.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMesh.h"
#include "tests/support/EngineTest.h"

namespace brisklane::uatools::devmenu {
namespace {

using ColorAccessTest = tests::EngineTest;

TEST_F(ColorAccessTest, EachKindTouchesOnlyItsOwnTargets) {
    SceneObject& object = SceneObject::Create("Targets");
    auto& image = object.AddComponent<Image>();
    auto& line = object.AddComponent<LineRenderer>();
    auto& paragraph = SceneObject::Create("Paragraph").AddComponent<AdvancedText>();
    const IColorAccess& images = *FindBuiltInColorAccess(SchemeType::UiImage);
    const IColorAccess& texts = *FindBuiltInColorAccess(SchemeType::TextMesh);
    const IColorAccess& lines = *FindBuiltInColorAccess(SchemeType::LineRenderer);
    const IColorAccess& advancedTexts = *FindBuiltInColorAccess(SchemeType::AdvancedText);

    // An empty list of colours makes the image clear instead of leaving it as it was.
    images.SetColor(&image, {});
    EXPECT_EQ(image.GetColor(), Color::Clear());
    EXPECT_FALSE(images.GetColor(&line));
    EXPECT_FALSE(texts.GetColor(&paragraph));
    advancedTexts.SetColor(&paragraph, std::vector{Color::Black()});
    EXPECT_EQ(paragraph.color, Color::Black());

    const Color end = line.EndColor();
    // A line takes two colours. Given one, the start changes and the end keeps its colour.
    lines.SetColor(&line, std::vector{Color::Black()});
    EXPECT_EQ(line.StartColor(), Color::Black());
    EXPECT_EQ(line.EndColor(), end);
    // An index past the last field gives the last name: 5 means EndColor here.
    EXPECT_EQ(lines.GetColorFieldNameByIndex(0) + " " + lines.GetColorFieldNameByIndex(5), "StartColor EndColor");

    EXPECT_FALSE(advancedTexts.IsGradientApplicable());
    EXPECT_THROW(static_cast<void>(advancedTexts.GetGradient(&paragraph)), NotSupportedError);
    // Refused whatever the target is, even null.
    EXPECT_THROW(advancedTexts.SetGradient(nullptr, Gradient()), NotSupportedError);
}

} // namespace
} // namespace brisklane::uatools::devmenu
