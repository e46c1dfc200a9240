/*
 * Takes garment and theme recipes through the tools and checks what comes out. Most tests cut a
 * short piece out of a valid recipe and put another in its place, so the spelling and spacing of
 * the two texts below matter to them. Some then make the garment in memory and sample its canvases
 * and mesh by points of the drawing; others run a whole build in a temporary folder and read its
 * errors or files.
 */
#include "tests/support/TempFolder.h"
#include "tools/content/ContentBuilder.h"
#include "tools/content/Files.h"
#include "tools/content/Picture.h"
#include "tools/content/garment/Garment.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brisklane::tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The game's threshold of flat cloth.
constexpr float FlatBelow = 0.25f;

// The panel is half a front, x from 0 to 20 and y from 30 to 70; joined to its mirror image it
// spans -20 to 20. The points sampled below rest on these numbers. The first fold turns over the
// cloth left of x = -10, the second the cloth with y below 50.
constexpr std::string_view Vest = R"({
  "parts": [{"panel": "M0 30 H20 V70 H0", "mirror": "join"}, {"buttons": "M0 50", "width": 3, "paint": "white"}],
  "wrinkles": {"seed": 1, "pulls": "M20 40"},
  "folding": [{"at": [-10, 0], "toward": [1, 0]}, {"at": [0, 50], "toward": [0, 1]}]
})";

constexpr std::string_view Themes = R"({
  "garments": {"Shirt": "smart"}, "outfits": {},
  "themes": {"First": {
    "background": "#80d0f0", "particle": "Dot", "stand": "#ff9988",
    "cover": {"color": "#ffffff", "print": "#eeeeff", "pattern": "Dot"},
    "outfits": {"smart": {"color": "#4488ee", "trim": "#224499"}}
  }}
})";

TEST(GarmentContent, BadRecipesStopTheBuildAtTheirFileAndField) {
    struct Case {
        std::string_view good, from, to, error;
    };
    // Each case changes the first place where `from` stands, and expects exactly one error. Moving
    // the first fold's line to x = -40, for example, leaves no cloth behind it, as the vest begins
    // at -20.
    const Case cases[] = {
        {Vest, "H20", "A20", "parts[0].panel: 'A' is not one of"},
        {Vest, "H20", "H", "parts[0].panel: expected a coordinate"},
        {Vest, "H20", "H49", "parts: the cloth spans"},
        {Vest, "panel", "patch", "parts: no panel"},
        {Vest, "buttons", "buckle", "parts[1]: needs one of"},
        {Vest, "white", "gold", "parts[1].paint"},
        {Vest, "[-10, 0]", "[-40, 0]", "folding[0]: turns no cloth over"},
        {Vest, "[0, 1]", "[0, 0]", "folding[1].toward"},
        {Vest, R"({"at": [-10, 0], "toward": [1, 0]},)", "", "folding: needs two to four steps"},
        {Vest, "H20", "H45", "folding: leaves a stack of"},
        {Themes, "#4488ee", "#eeeeee", "themes.First.outfits.smart.color: does not stand out"},
        {Themes, R"("particle": "Dot")", R"("particle": "Spot")", "themes.First.particle: there is no picture"},
        {Themes, R"("Shirt": "smart")", R"("Shirt": "coat")", "themes.First.outfits.coat"},
    };
    for (const auto& [good, from, to, error] : cases) {
        const tests::TempFolder folder;
        const std::string file = good == Vest ? "Vest.garment.json" : "All.themes.json";
        // If `from` were not found, replace would throw, so a recipe edited without its cases is
        // noticed at once.
        WriteBytes(folder.Path() / "in" / file, std::string(good).replace(good.find(from), from.size(), to));
        WriteBytes(folder.Path() / "in/Data/Wear/Data_Wear.json", R"({"originalHeightmapThreshold": 0.25})");
        // Empty pictures will do, since the case about a picture turns on whether the file exists:
        // Dot does and Spot does not.
        WriteBytes(folder.Path() / "in/Themes/Particles/Dot.png", "");
        WriteBytes(folder.Path() / "in/Themes/Patterns/Dot.png", "");
        EXPECT_THAT(BuildContent({folder.Path() / "in", folder.Path() / "out"}).errors,
                    ElementsAre(HasSubstr(file + ": " + std::string(error))));
    }
}

TEST(GarmentContent, TheClothsMeshCoversItsClothWithoutGapsAndLittleBeyond) {
    std::string recipe(Vest);
    // The seven characters of H20 V70 give way to a side that slants from (14, 30) to (24, 70), so
    // the sides of the outline no longer run straight down.
    recipe.replace(recipe.find("H20 V70"), 7, "H14 L24 70");
    const Garment garment = MakeGarment(Recipe::Parse(recipe), FlatBelow);
    const ModelMesh& mesh = garment.rig.cloth;
    // Turns a vertex's uv back into a point of the drawing. v runs up and the drawing's y runs
    // down, hence 1 - v: with the canvas starting at x = -50 and 100 wide, uv (0.7, 0.5) is the
    // point (20, 50).
    const auto drawn = [&](std::uint32_t index) {
        return CanvasCorner + glm::vec2(mesh.uvs[index].x, 1 - mesh.uvs[index].y) * CanvasSize;
    };
    const auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
    // A point is inside a triangle if it lies on the same side of all three edges. Either sign
    // will do, so the winding does not matter, and zero counts, so a point on a shared edge is
    // covered.
    const auto isCovered = [&](glm::vec2 point) {
        for (size_t first = 0; first < mesh.indices.size(); first += 3) {
            const glm::vec2 a = drawn(mesh.indices[first]) - point, b = drawn(mesh.indices[first + 1]) - point,
                            c = drawn(mesh.indices[first + 2]) - point;
            const float sides[] = {cross(a, b), cross(b, c), cross(c, a)};
            // A triangle without area can give three zeros for points outside it, so the area is
            // tested too.
            if (std::ranges::all_of(sides, [](float side) { return side >= 0; }) ||
                std::ranges::all_of(sides, [](float side) { return side <= 0; }))
                if (std::abs(cross(b - a, c - a)) > 1e-6f)
                    return true;
        }
        return false;
    };

    // Whatever may show cloth is covered, and little that cannot.
    const Canvas<ClothTexel>& cloth = garment.cloth;
    int covered = 0;
    int beyond = 0;
    for (int y = 0; y < cloth.Size(); y += 3) {
        for (int x = 0; x < cloth.Size(); x += 3) {
            const float edge = cloth.At(x, y).edge;
            // `edge` is negative on the cloth and grows outside it. Texels past 4 are passed over
            // without searching the mesh; nearer ones may be uncovered only when they are more
            // than 1 outside.
            if (edge > 4 || !isCovered(cloth.Centre(x, y))) {
                ASSERT_GT(edge, 1) << cloth.Centre(x, y).x << ", " << cloth.Centre(x, y).y;
                continue;
            }
            ++covered;
            beyond += edge > 1.5f;
        }
    }
    EXPECT_LT(beyond, covered / 25);

    // An edge of a single triangle is on the outline, with nothing beyond it: a neighbour there would leave a crack.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
    // Neighbouring triangles may name a shared edge from either end, so minmax puts its two
    // indices in order: 3-7 and 7-3 are one key.
    for (size_t first = 0; first < mesh.indices.size(); first += 3)
        for (int corner = 0; corner < 3; ++corner)
            ++uses[std::minmax(mesh.indices[first + corner], mesh.indices[first + (corner + 1) % 3])];
    for (const auto& [edge, count] : uses) {
        const glm::vec2 from = drawn(edge.first), to = drawn(edge.second);
        if (count > 1 || glm::distance(from, to) < 0.01f)
            continue;
        const glm::vec2 middle = (from + to) / 2.0f;
        // The edge turned by a right angle and cut to 0.01: from (0, 0) to (10, 0) the step is (0,
        // -0.01). Very short edges were left out above, as they give no reliable direction.
        const glm::vec2 aside = 0.01f * glm::normalize(glm::vec2(to.y - from.y, from.x - to.x));
        EXPECT_FALSE(isCovered(middle + aside) && isCovered(middle - aside))
            << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
    }
}

TEST(GarmentContent, CountedWrinklesLieOnTheClothAndCatchTheLight) {
    const Garment garment = MakeGarment(Recipe::Parse(Vest), FlatBelow);
    const Canvas<WrinkleTexel>& wrinkles = garment.wrinkles;
    int onCloth = 0;
    int counted = 0;
    wrinkles.ForEach([&](int x, int y) {
        const glm::vec2 point = wrinkles.Centre(x, y);
        const bool isCloth = std::abs(point.x) < 20 && std::abs(point.y - 50) < 20;
        onCloth += isCloth;
        if (wrinkles.At(x, y).height < FlatBelow)
            return;
        ++counted;
        float steepest = 0;
        // The crest of a crease is level, so the slope is looked for up to 1.5 away as well.
        wrinkles.ForEachIn(point - 1.5f, point + 1.5f, [&](int nearX, int nearY) {
            steepest = std::max(steepest, glm::length(wrinkles.At(nearX, nearY).slope));
        });
        ASSERT_TRUE(isCloth && steepest > 0.12f) << point.x << ", " << point.y << ": " << steepest;
    });
    // Guards against a pass with hardly any wrinkles: more than a third of the cloth must be
    // counted.
    EXPECT_GT(counted, onCloth / 3);
}

TEST(GarmentContent, TheBackHasThePartsThatGoRoundAndNoneOfTheFrontsAlone) {
    std::string recipe(Vest);
    const std::string band = R"(}, {"print": "M-20 62 H20", "width": 2, "paint": "trim", "goesRound": true}],)";
    recipe.replace(recipe.find("}],"), 3, band);
    const Garment garment = MakeGarment(Recipe::Parse(recipe), FlatBelow);
    struct Case {
        glm::vec2 point;
        float trim, white; ///< On the back.
    };
    // Buttons, a band, plain cloth, and the outline, which the back shares.
    for (const auto& [point, trim, white] :
         {Case{{0, 50}, 0, 0}, Case{{8, 62}, 1, 0}, Case{{8, 40}, 0, 0}, Case{{19.5f, 45}, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        const ClothTexel& back = garment.back.Sample(point);
        EXPECT_NEAR(back.trim, trim, 0.05f);
        EXPECT_NEAR(back.white, white, 0.05f);
        EXPECT_NEAR(back.edge, garment.cloth.Sample(point).edge, 0.3f);
        // Compared with plain cloth of the front, not with the front at the same point, where a
        // button or band may change the shade.
        EXPECT_NEAR(back.shade, garment.cloth.Sample({8, 40}).shade, 0.15f);
    }
    EXPECT_GT(garment.cloth.Sample({0, 50}).white, 0.9f);
}

TEST(GarmentContent, CrumpledClothStartsAboveTheGamesThresholdAndFurHasNoCreases) {
    std::string recipe(Vest);
    const std::string fur = R"(}, {"panel": "M-20 62 H20 V70 H-20", "paint": "white", "fluffy": true}],)";
    recipe.replace(recipe.find("}],"), 3, fur);
    for (const float flatBelow : {0.25f, 0.5f}) {
        SCOPED_TRACE(flatBelow);
        const Garment garment = MakeGarment(Recipe::Parse(recipe), flatBelow);
        const Canvas<WrinkleTexel>& wrinkles = garment.wrinkles;
        float lowestCloth = 1;
        float highestFur = 0;
        float lowestNearby = 1;
        wrinkles.ForEach([&](int x, int y) {
            const glm::vec2 point = wrinkles.Centre(x, y);
            const float height = wrinkles.At(x, y).height;
            // The middle of the cloth, kept 2 or 3 off the outline and the fur, which starts at
            // 62. The branches are tried in order, so the last one gets just the strip of cloth
            // left around this region.
            if (std::abs(point.x) < 18 && point.y > 33 && point.y < 60)
                lowestCloth = std::min(lowestCloth, height);
            else if (std::abs(point.x) < 18 && point.y > 64 && point.y < 68.5f)
                highestFur = std::max(highestFur, height);
            else if (const float edge = garment.cloth.Sample(point).edge; edge < 0 && point.y < 61)
                lowestNearby = std::min(lowestNearby, height);
        });
        EXPECT_GT(lowestCloth, flatBelow);
        EXPECT_LT(lowestCloth, flatBelow + 0.1f);
        EXPECT_EQ(highestFur, 0);
        // The hem's strip is not counted, but creases like the lowest counted cloth: only fur has no height.
        EXPECT_GT(lowestNearby, 0);
    }
}

TEST(GarmentContent, TheMaterialsSayWhereTheDetailsMapHoldsTheFrontAndTheBack) {
    std::string recipe(Vest);
    const std::string band = R"(}, {"print": "M-20 62 H20", "width": 2, "paint": "trim", "goesRound": true}],)";
    recipe.replace(recipe.find("}],"), 3, band);
    const tests::TempFolder folder;
    WriteBytes(folder.Path() / "in/Vest.garment.json", recipe);
    // 0.3 differs from the 0.25 used elsewhere, so the value found in the materials must come from
    // this file.
    WriteBytes(folder.Path() / "in/Data/Wear/Data_Wear.json", R"({"originalHeightmapThreshold": 0.3})");
    ASSERT_THAT(BuildContent({folder.Path() / "in", folder.Path() / "out"}).errors, ElementsAre());

    const Picture map = DecodePng(ReadBytes(folder.Path() / "out/Vest_Details.png"));
    const auto materials =
        nlohmann::json::parse(ReadBytes(folder.Path() / "out/Vest.json"))["children"][0]["components"][0]["materials"];
    ASSERT_EQ(materials.size(), 2);
    for (const auto& material : materials)
        EXPECT_FLOAT_EQ(material["floats"]["_FlatBelow"].get<float>(), 0.3f);
    // Four numbers place a piece in the map: x and y are its offset, z and w the scale applied to
    // uv.
    const auto piece = [&](const char* name) {
        const auto value = materials[0]["vectors"][name].get<std::vector<float>>();
        return glm::vec4(value.at(0), value.at(1), value.at(2), value.at(3));
    };
    // The texel of the map that a shader reads for a point of the drawing.
    const auto read = [&](glm::vec2 drawn, bool back) {
        // The back lies in two pieces, split where v is 0.5. The point (8, 62) has uv (0.58, 0.38)
        // and is read from the lower one; (0, 50) has v of exactly 0.5 and goes to the upper.
        const glm::vec2 uv{(drawn.x + 50) / 100, 1 - drawn.y / 100};
        const glm::vec4 at =
            back ? piece(uv.y < 0.5f ? "_DetailBackLowerHalf" : "_DetailBackUpperHalf") : piece("_DetailFront");
        const glm::vec2 texel = (glm::vec2(at) + glm::vec2(at.z, at.w) * uv) * glm::vec2(map.width, map.height);
        // v counts from the bottom and the picture's rows from the top, so the row is turned
        // round.
        return map.At(static_cast<int>(texel.x), map.height - 1 - static_cast<int>(texel.y));
    };
    // Green is the trim: the band is on both faces, in both halves of the back, and the buttons only on the front.
    struct Case {
        glm::vec2 point;
        bool back;
        int trim, white;
    };
    for (const auto& [point, back, trim, white] :
         {Case{{8, 62}, false, 255, 0}, Case{{8, 62}, true, 255, 0}, Case{{8, 40}, true, 0, 0},
          Case{{0, 50}, false, 0, 255}, Case{{0, 50}, true, 0, 0}, Case{{-8, 45}, true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << (back ? " back" : " front"));
        const glm::u8vec4 texel = read(point, back);
        EXPECT_NEAR(texel.g, trim, 40);
        EXPECT_NEAR(texel.b, white, 40);
        EXPECT_GT(texel.a, 140) << "off the cloth";
    }
}

} // namespace
} // namespace brisklane::tools
