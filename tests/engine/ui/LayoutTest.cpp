/*
 * Checks the layout arithmetic: anchors, scaling, layout groups, fitters and the breaking of text
 * into lines. The rectangle tests show a scene, change the screen, a size or a text, step, and
 * compare with pixel values worked out by hand, with y growing upwards from the lower edge. The
 * text tests build a TextLayout straight from the default font and need no canvas.
 */
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace brisklane::tests {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, AnchorsAndTheScalerFollowTheScreen) {
    Show(
        R"({"name": "Bar", "components": [{"type": "RectTransform", "anchors": "TopEdge", "pivot": [0.5, 1], "size": [-80, 200]}],
             "children": [{"name": "Group", "children": [
               {"name": "Icon", "components": [{"type": "RectTransform", "anchors": "Right", "position": [-100, 0], "size": 100}]}]}]})",
        R"(, {"type": "CanvasScaler"})");
    // The scale is 0.5 here, so the canvas is 1080 units wide. The bar is 1080 - 80 = 1000 units
    // or 500 pixels wide, and hangs 100 pixels down from the top edge at 960. The icon's centre
    // lies 50 pixels left of the bar's right end, at 470, which puts its left side at 445.
    ExpectRect("Bar", {20, 860, 500, 100});
    ExpectRect("Icon", {445, 885, 50, 50});

    Screen::SetSize(1000, 480);
    Step();
    // The height now limits the scale to 480 / 1920 = 0.25. The canvas is 4000 units wide, and the
    // bar takes (4000 - 80) * 0.25 = 980 pixels.
    ExpectRect("Bar", {10, 430, 980, 50});
    ExpectRect("Icon", {952.5f, 442.5f, 25, 25});
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    Show(R"({"name": "Box", "components": [{"type": "RectTransform", "anchors": "TopRight", "size": 20}]})");
    auto& box = Find<RectTransform>("Box");
    box.GetTransform().SetPosition({500, 900, 0});
    // The anchor is the corner (540, 960), so (500, 900) is (-40, -60) from it. The value is right
    // at once, without a step.
    EXPECT_EQ(box.AnchoredPosition(), Vector2(-40, -60));
    Step();
    Screen::SetSize(640, 960);
    Step();
    // The corner moves to x = 640 and the box keeps its offset, so its centre is at 600 and its
    // left side at 590.
    ExpectRect("Box", {590, 890, 20, 20});

    Tweens::AnchoredMove(box, {-10, -10}, 0.5f);
    StepSeconds(0.5);
    ExpectRect("Box", {620, 940, 20, 20});
}

TEST_F(LayoutTest, ARowSharesItsRoomFromMinimumToPreferredToFlexible) {
    Show(
        R"({"name": "Row", "components": [{"type": "RectTransform", "anchors": "BottomLeft", "pivot": 0, "size": [0, 50]},
               {"type": "HorizontalLayoutGroup", "padding": 5, "spacing": 10, "childWidth": "Preferred", "childHeight": "Expand"}],
             "children": [{"name": "A", "components": [{"type": "LayoutElement", "minWidth": 20, "preferredWidth": 100}]},
                          {"active": false, "components": [{"type": "LayoutElement", "minWidth": 99}]},
                          {"components": [{"type": "LayoutElement", "minWidth": 99, "ignoreLayout": true}]},
                          {"name": "B", "components": [{"type": "LayoutElement", "minWidth": 40, "flexibleWidth": 1}]}]})");
    // Padding and spacing take 20 of the width. At 80 the other 60 just cover the minimums 20 and
    // 40. At 120 the spare 40 brings A to 60, still under its preferred 100. At 300 A stops at 100
    // and the flexible B takes the remaining 180. The inactive child and the one that ignores the
    // layout use neither room nor spacing.
    for (const auto& [row, a, b] : {std::array{80.0f, 20.0f, 40.0f}, {120, 60, 40}, {300, 100, 180}}) {
        Find<RectTransform>("Row").SetSize(0, row);
        Step();
        ExpectRect("A", {5, 5, a, 40});
        ExpectRect("B", {15 + a, 5, b, 40});
    }
}

TEST_F(LayoutTest, ACardGrowsWithItsWrappedTextInOneFrame) {
    Show(
        R"({"name": "Card", "components": [{"type": "RectTransform", "anchors": "TopLeft", "pivot": [0, 1], "size": [140, 0]},
               {"type": "VerticalLayoutGroup", "padding": 10, "childWidth": "Expand", "childHeight": "Preferred"},
               {"type": "ContentSizeFitter", "fitHeight": true}],
             "children": [{"name": "Text", "components": [{"type": "Text", "fontSize": 32, "text": "one"}]},
                          {"name": "Foot", "components": [{"type": "LayoutElement", "minHeight": 30}]}]})");
    // Padding of 20, one text line of 40 and the foot of 30 make 90.
    ExpectRect("Card", {0, 870, 140, 90});
    Find<Text>("Text").SetText("один два\nthree");
    // A single step has to wrap the text, measure it and resize the card. Three lines of 40 give
    // 120 + 20 + 30 = 170, and the card grows downwards because its pivot is at the top.
    Step();
    ExpectRect("Card", {0, 790, 140, 170});
    ExpectRect("Foot", {10, 800, 120, 30});
}

TEST_F(LayoutTest, AnAspectRatioFitsOrCoversTheParent) {
    Show(R"({"name": "Fit", "components": [{"type": "AspectRatioFitter", "aspectRatio": 2}]},
            {"name": "Cover", "components": [{"type": "AspectRatioFitter", "aspectRatio": 2, "mode": "EnvelopeParent"}]})");
    // Fitting keeps the width of 540 and halves it for the height, which leaves 345 above and
    // below. Covering keeps the height of 960 and doubles it, so 690 stick out on either side.
    ExpectRect("Fit", {0, 345, 540, 270});
    ExpectRect("Cover", {-690, 0, 1920, 960});
}

TEST_F(LayoutTest, LinesBreakAtFeedsThenSpacesThenAnywhere) {
    const auto font = Font::Default();
    // Four of the letter fit on a line and a fifth does not.
    const float fourAndABit = font->GetGlyph('m').advance * 4.2f;
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"mm\n\nm", {"mm", "", "m"}},
        {"m m mmm m", {"m m", "mmm", "m"}},
        {"mmmmmm m", {"mmmm", "mm m"}},
        {"mmmm mm", {"mmmm", "mm"}},
        {"m\xE2\x82", {"m\xE2\x82"}},
    };
    for (const auto& [text, expected] : cases) {
        TextLayout layout;
        layout.Build(*font, text, fourAndABit);
        std::vector<std::string> lines;
        // A line is a half-open range of bytes in the text. The space at which a line breaks
        // belongs to neither neighbour, so "mmmm mm" gives two lines without it, and an incomplete
        // UTF-8 sequence keeps its bytes.
        for (const auto& line : layout.Lines())
            lines.push_back(text.substr(line.firstByte, line.endByte - line.firstByte));
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(LayoutTest, ALongFormShowsAReplacementForEachOfItsBytesRatherThanTheCharacterItHides) {
    const auto font = Font::Default();
    TextLayout layout;
    // These two bytes are an overlong UTF-8 form of the slash. Decoding them as one would hide a
    // character in the text, so each byte gets its own replacement.
    layout.Build(*font, "a\xC0\xAF", 100);
    std::vector<const Glyph*> glyphs;
    for (const auto& character : layout.CharactersOf(layout.Lines()[0]))
        glyphs.push_back(character.glyph);
    const Glyph* replacement = &font->GetGlyph(U'\uFFFD');
    // Comparing addresses works because the font hands out the same glyph object for the same
    // character.
    EXPECT_EQ(glyphs, (std::vector{&font->GetGlyph('a'), replacement, replacement}));
}

TEST_F(LayoutTest, ABrokenFontIsAnErrorThatNamesIt) {
    WriteContent("Fonts/Broken.ttf", "no font");
    EXPECT_THAT([] { static_cast<void>(Resources::Load<Font>("Fonts/Broken")); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Broken")));
}

} // namespace
} // namespace brisklane::tests
