/*
 * Renders canvases into an offscreen picture of 200 x 200 and probes single texels or counts them
 * by colour. Tests show a scene and take a screenshot, which draws on demand, so a change made
 * after Show is in the next picture. Rows in a picture count from the bottom, as the canvas does.
 * The batching test looks at the canvas's paint data and takes no picture.
 */
#include "engine/render/Display.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace brisklane::tests {
namespace {

constexpr Texel Black{0, 0, 0, 255};
constexpr Texel White{255, 255, 255, 255};
constexpr Texel Red{255, 0, 0, 255};

class PaintingTest : public CanvasFixture {
protected:
    // Both members are ready here although they are declared further down, as member initializers
    // run before the constructor's body. The display has to stay declared ahead of the camera if
    // it is to be attached first.
    PaintingTest() {
        display.SetDrawingEnabled(false);
        camera.orthographic = true;
    }

    // Looks at red alone, with both bounds included. White and red count alike, while black and
    // pure green count as nothing.
    static int Count(const Picture& picture, int leastRed, int mostRed = 255) {
        return static_cast<int>(
            std::ranges::count_if(picture.texels, [&](Texel t) { return t.r >= leastRed && t.r <= mostRed; }));
    }

    Display& display = runtime->Attach<Display>(DisplayOptions{.width = 200, .height = 200, .offscreen = true});
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
};

TEST_F(PaintingTest, ShapesHaveCornersRimsFillsMasksAndGroupAlpha) {
    Show(
        R"({"components": [{"type": "RectTransform", "anchors": [0, 0, 0.5, 0.5]}, {"type": "Image", "cornerRadius": 40}]},
            {"components": [{"type": "RectTransform", "anchors": [0.5, 0, 1, 0.5]}, {"type": "Image", "rim": 10}]},
            {"components": [{"type": "RectTransform", "anchors": [0, 0.5, 0.5, 1]}, {"type": "CanvasGroup", "alpha": 0.5}],
             "children": [{"components": [{"type": "Image", "fillAmount": 0.3, "fillOrigin": "Top"}]}]},
            {"components": [{"type": "RectTransform", "anchors": [0.75, 0.75, 1, 1]}, {"type": "RectMask"}],
             "children": [{"components": [{"type": "RectTransform", "size": 400}, {"type": "Image", "color": "#ff0000"}]}]})");
    const Picture shot = display.Screenshot();
    // The rounded corner has its centre at (40, 40): (5, 5) is about 49 away and outside the
    // radius, (15, 15) about 35 and inside. The rim covers x from 100 to 109. The fill takes the
    // top 30 of the rows 100 to 199, so it starts at 170. The mask starts at 150, though the red
    // image under it is far larger.
    const std::tuple<int, int, Texel> probes[] = {{5, 5, Black},     {50, 0, White},   {15, 15, White},
                                                  {109, 50, White},  {110, 50, Black}, {50, 169, Black},
                                                  {149, 180, Black}, {150, 150, Red}};
    for (const auto& [x, y, expected] : probes)
        EXPECT_EQ(shot.At(x, y), expected) << x << ", " << y;
    // White at half the group's alpha over black gives about 128.
    EXPECT_NEAR(shot.At(50, 170).r, 128, 2);
}

TEST_F(PaintingTest, PicturesKeepTheirSideUpAndTheirSlices) {
    Picture picture(8, 8, White);
    // Only the top two of the eight rows are red, so a picture drawn upside down would show at
    // once.
    for (int x = 0; x < 8; ++x)
        picture.At(x, 7) = picture.At(x, 6) = Red;
    WriteContent("Capped.png", picture.EncodePng());
    Show(
        R"({"components": [{"type": "RectTransform", "anchors": [0, 0, 0.5, 1]}, {"type": "RawImage", "texture": "Capped"}]},
            {"components": [{"type": "RectTransform", "anchors": [0.5, 0, 1, 1]}, {"type": "Image", "texture": "Capped", "slices": 3}]})");
    const Picture shot = display.Screenshot();
    // Stretched from 8 to 200 rows, the red band covers the top quarter, from 150 upwards.
    EXPECT_EQ(shot.At(50, 190), Red);
    EXPECT_EQ(shot.At(50, 10), White);
    // The sliced border keeps its own size, so the red stays two pixels high, at 198 and 199, and
    // row 190 is already white.
    EXPECT_EQ(shot.At(150, 198), Red);
    EXPECT_EQ(shot.At(150, 190), White);
}

TEST_F(PaintingTest, TextHasThinEdgesAtAnySizeAndCyrillicHasItsOwnLetters) {
    Show(R"({"name": "Label", "components": [{"type": "Text", "text": "O", "fontSize": 50}]})");
    const Picture small = display.Screenshot();
    Find<Text>("Label").SetFontSize(200);
    const Picture large = display.Screenshot();
    // Four times the size is sixteen times the ink, but only four times the edge.
    EXPECT_NEAR(static_cast<double>(Count(large, 128)) / Count(small, 128), 16, 1.5);
    EXPECT_NEAR(static_cast<double>(Count(large, 16, 240)) / Count(small, 16, 240), 4, 1);
    // The middle of the large letter is its hole.
    EXPECT_EQ(large.At(100, 100), Black);

    const auto font = Font::Default();
    // The two must not end up with one shared glyph.
    EXPECT_NE(&font->GetGlyph(U'Ж'), &font->GetGlyph(U'\U0001F600'));
}

TEST_F(PaintingTest, GlyphsRenderedAheadAreRenderedAFewAtATimeAndServeText) {
    const auto font = Font::Default();
    const std::string_view characters = "~^|";
    // The number is how many glyphs this call may render, and the result tells whether some were
    // still missing when it began. Of three characters the first call renders two, a call with 0
    // just reports the third, the next renders it and still answers true, and only then is the
    // answer false.
    EXPECT_TRUE(font->Prepare(characters, 2));
    EXPECT_TRUE(font->Prepare(characters, 0));
    EXPECT_TRUE(font->Prepare(characters, 2));
    EXPECT_FALSE(font->Prepare(characters, 0));
    EXPECT_NE(font->GetGlyph(U'|').atlas, nullptr);

    Show(R"({"components": [{"type": "Text", "text": "~^|", "fontSize": 50, "color": "#ffffff"}]})");
    EXPECT_GT(Count(display.Screenshot(), 128), 100);
    // Drawing the text must have used the glyphs prepared above, so there is still nothing left to
    // render.
    EXPECT_FALSE(font->Prepare(characters, 2));
}

TEST_F(PaintingTest, AnOutlineSurroundsTextAndShrinkingKeepsItInside) {
    Show(R"({"components": [{"type": "RectTransform", "size": [100, 60]},
              {"type": "Text", "text": "Much too long", "fontSize": 50, "shrinkToFit": true, "color": "#00ff00"},
              {"type": "Outline", "color": "#ff0000", "distance": [1, -2]}]})");
    Picture shot = display.Screenshot();
    // The text is green and has no red in it, so this counts the outline alone.
    EXPECT_GT(Count(shot, 250), 200);
    // Blacks out the text's box with room for the outline. The box spans 50 to 150 by 70 to 130,
    // and two pixels more on each side give 104 columns from 48 and 64 rows from 68. Any red left
    // over would be outline that got out.
    for (int y = 68; y < 132; ++y)
        std::fill_n(&shot.At(48, y), 104, Black);
    EXPECT_EQ(Count(shot, 1), 0);
}

TEST_F(PaintingTest, ACameraCanvasLiesBetweenObjectsAndUnderOverlays) {
    WriteContent("Stage.json", R"({"children": [
      {"name": "Eye", "position": [3, 2, 1], "rotation": [20, 30, 0], "components": [{"type": "Camera", "depth": 1, "cullingMask": ["UI"]}]},
      {"layer": "UI", "components": [{"type": "Canvas", "camera": "#Eye"}, {"type": "Image", "color": "#ff0000"}], "children": [
        {"position": [-50, 0, 0], "components": [{"type": "SpriteRenderer", "size": 40, "sortingOrder": 1}]},
        {"position": [50, 0, 0], "components": [{"type": "SpriteRenderer", "size": 40, "sortingOrder": -1}]},
        {"position": [0, 0, -1], "components": [{"type": "AdvancedText", "text": "I", "fontSize": 150, "size": 200}]}]}]})");
    Instantiate(Resources::RequireTemplate("Stage"));
    Show(R"({"components": [{"type": "RectTransform", "size": [200, 10]}, {"type": "Image", "color": "#000000"}]})");
    const Picture shot = display.Screenshot();
    // The image fills the view of a camera that is moved and turned, so the canvas has to follow
    // the camera.
    EXPECT_EQ(shot.At(0, 199), Red);
    // The left sprite sorts above the canvas and shows, the right one sorts below it and is hidden
    // by the red. These probes are at row 110, clear of the overlay bar, which covers 95 to 104.
    EXPECT_EQ(shot.At(50, 110), White);
    EXPECT_EQ(shot.At(100, 110), White);
    EXPECT_EQ(shot.At(150, 110), Red);
    // The bar from the overlay canvas hides even the sprite that lies above the camera's canvas.
    EXPECT_EQ(shot.At(50, 100), Black);
}

TEST_F(PaintingTest, QuadsShareABatchUnlessSomethingLiesBetweenThem) {
    Show(R"({"components": [{"type": "VerticalLayoutGroup", "spacing": 10}],
             "children": [{"name": "First", "template": "Ui/Button"}, {"template": "Ui/Button"}, {"template": "Ui/Button"}]},
            {"name": "Veil", "components": [{"type": "Image", "color": "#00000000"}]})");
    // Every label needs glyphs, or there would be no text quads to batch.
    for (Text* label : Scene::Current().FindComponents<Text>())
        label->SetText("Label");
    Canvas& canvas = Canvas::Of(Find("First").GetTransform());
    // The three button faces share one batch and their labels another. The veil is fully
    // transparent and adds none.
    EXPECT_EQ(canvas.Paint().Batches().size(), 2U);
    Find<Image>("Veil").SetAlpha(0.5f);
    // Once visible, the veil is drawn over the labels and cannot join the faces beneath them, so
    // it needs a third batch.
    EXPECT_EQ(canvas.Paint().Batches().size(), 3U);
}

} // namespace
} // namespace brisklane::tests
