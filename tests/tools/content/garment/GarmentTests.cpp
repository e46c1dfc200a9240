#include "tests/support/TempFolder.h"
#include "tools/content/ContentBuilder.h"
#include "tools/content/Files.h"
#include "tools/content/garment/Garment.h"

#include <gmock/gmock.h>

namespace brisklane::tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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
        WriteBytes(folder.Path() / "in" / file, std::string(good).replace(good.find(from), from.size(), to));
        WriteBytes(folder.Path() / "in/Themes/Particles/Dot.png", "");
        WriteBytes(folder.Path() / "in/Themes/Patterns/Dot.png", "");
        EXPECT_THAT(BuildContent({folder.Path() / "in", folder.Path() / "out"}).errors,
                    ElementsAre(HasSubstr(file + ": " + std::string(error))));
    }
}

TEST(GarmentContent, CountedWrinklesLieOnTheClothAndCatchTheLight) {
    const Garment garment = MakeGarment(Recipe::Parse(Vest));
    const Canvas<WrinkleTexel>& wrinkles = garment.wrinkles;
    int onCloth = 0;
    int counted = 0;
    wrinkles.ForEach([&](int x, int y) {
        const glm::vec2 point = wrinkles.Centre(x, y);
        const bool isCloth = std::abs(point.x) < 20 && std::abs(point.y - 50) < 20;
        onCloth += isCloth;
        if (wrinkles.At(x, y).height < 0.25f)
            return;
        ++counted;
        float steepest = 0;
        wrinkles.ForEachIn(point - 1.5f, point + 1.5f, [&](int nearX, int nearY) {
            steepest = std::max(steepest, glm::length(wrinkles.At(nearX, nearY).slope));
        });
        ASSERT_TRUE(isCloth && steepest > 0.12f) << point.x << ", " << point.y << ": " << steepest;
    });
    EXPECT_GT(counted, onCloth / 3);
}

TEST(GarmentContent, TheBackHasThePartsThatGoRoundAndNoneOfTheFrontsAlone) {
    std::string recipe(Vest);
    const std::string band = R"(}, {"print": "M-20 62 H20", "width": 2, "paint": "trim", "goesRound": true}],)";
    recipe.replace(recipe.find("}],"), 3, band);
    const Garment garment = MakeGarment(Recipe::Parse(recipe));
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
        EXPECT_NEAR(back.shade, garment.cloth.Sample({8, 40}).shade, 0.15f);
    }
    EXPECT_GT(garment.cloth.Sample({0, 50}).white, 0.9f);
}

} // namespace
} // namespace brisklane::tools
