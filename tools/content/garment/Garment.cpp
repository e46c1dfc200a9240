/*
 * Turns a recipe into a garment: its parts are sewn into a front and a back, the front is
 * crumpled, and its folds are rigged. MakeGarment keeps to that order because wrinkles and rig are
 * both worked out from the sewn front. Values that don't fit are reported through Fail on the
 * recipe field they came from. DetailLayout works apart from this and computes where the front and
 * the halves of the back lie in one shared texture.
 */
#include "tools/content/garment/Garment.h"

#include <fmt/format.h>

#include <array>

namespace brisklane::tools {
namespace {

using namespace std::string_view_literals;

constexpr int DetailMapSize = 768;
/// Under half of the front's, so that the details texture holds both with room between their pieces.
constexpr int BackMapSize = 376;
/// Also the size of the ironing mask.
constexpr int WrinkleMapSize = 512;
/// The strip along the canvas's border that is kept for the shadow. The iron reaches all the rest.
constexpr float Border = 3;
constexpr glm::vec3 WardrobeSlot{1.1f, 0.3f, 1.1f};
constexpr size_t MaxJoints = 32;

/// The path in `field`, mirrored as `owner` says.
Path ReadPath(const Recipe& field, const Recipe& owner) {
    Path path;
    try {
        path = ParsePath(field.As<std::string>());
    } catch (const std::invalid_argument& error) {
        field.Fail(error.what());
    }
    const auto mirror = owner.Find("mirror");
    if (!mirror)
        return path;
    // OneOf gives the position in the list, so 0 is "join".
    return mirror->OneOf(std::array{"join"sv, "copy"sv}) == 0 ? JoinedWithMirror(path) : WithMirroredCopy(path);
}

GarmentPart ReadPart(const Recipe& recipe) {
    // The order must match GarmentPart::Kind, since the position found here is cast to it; Paints
    // is tied to GarmentPart::Paint in the same way.
    constexpr std::array Kinds{"panel"sv, "patch"sv, "print"sv, "buttons"sv, "seam"sv, "stitch"sv, "pleat"sv};
    constexpr std::array Paints{"cloth"sv, "lining"sv, "trim"sv, "white"sv, "dark"sv};
    const auto kind = std::ranges::find_if(Kinds, [&](std::string_view name) { return recipe.Find(name).has_value(); });
    if (kind == Kinds.end())
        recipe.Fail(fmt::format("needs one of {}", fmt::join(Kinds, ", ")));

    using enum GarmentPart::Kind;
    GarmentPart part{.kind = static_cast<GarmentPart::Kind>(kind - Kinds.begin()),
                     .path = ReadPath(recipe[*kind], recipe),
                     .stitched = recipe.Get("stitched", false),
                     .fluffy = recipe.Get("fluffy", false)};
    // The other parts are taken for the front's alone unless the recipe says otherwise.
    part.goesRound = part.kind == Panel || part.kind == Seam || part.kind == Pleat || recipe.Get("goesRound", false);
    if (const auto paint = recipe.Find("paint"))
        part.paint = static_cast<GarmentPart::Paint>(paint->OneOf(Paints));
    // Buttons read the width even if the recipe leaves it out; other parts then keep their
    // default.
    if (part.kind == GarmentPart::Kind::Buttons || recipe.Find("width"))
        part.width = recipe["width"].Within(0.1f, CanvasSize);
    if (const auto ribs = recipe.Find("ribs"))
        part.ribs = ribs->As<float>();
    return part;
}

Fabric ReadFabric(const Recipe& recipe) {
    // Cast by position too, so the order must follow Fabric.
    constexpr std::array Names{"cotton"sv, "denim"sv, "knit"sv, "satin"sv, "silk"sv};
    const auto field = recipe.Find("fabric");
    return field ? static_cast<Fabric>(field->OneOf(Names)) : Fabric::Cotton;
}

/// The front and the back.
std::pair<Canvas<ClothTexel>, Canvas<ClothTexel>> ReadCloth(const Recipe& field, Fabric fabric) {
    std::vector<GarmentPart> parts;
    for (const Recipe& part : field.Items())
        parts.push_back(ReadPart(part));
    Canvas<ClothTexel> cloth = Sew(parts, fabric, DetailMapSize);

    const auto [min, max] = ClothBounds(cloth);
    if (min.x > max.x)
        field.Fail("no panel covers any of the canvas");
    // The smaller gap on each axis: cloth from x = -48 to 40 leaves min(2, 10) = 2, which is under
    // Border and fails.
    const glm::vec2 room = glm::min(min - CanvasCorner, CanvasCorner + CanvasSize - max);
    if (std::min(room.x, room.y) < Border)
        field.Fail(
            fmt::format("the cloth spans ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}) but must stay {} inside the canvas",
                        min.x, min.y, max.x, max.y, Border));
    return {std::move(cloth), SewBack(parts, fabric, BackMapSize)};
}

Canvas<WrinkleTexel> ReadWrinkles(const Recipe& recipe, const Canvas<ClothTexel>& cloth, float flatBelow) {
    std::vector<glm::vec2> pulls;
    for (const Polyline& line : ReadPath(recipe["pulls"], recipe))
        pulls.insert(pulls.end(), line.begin(), line.end());
    return Crumple(cloth, pulls, static_cast<std::uint32_t>(recipe.Get<int>("seed")), WrinkleMapSize, flatBelow);
}

Fold ReadFold(const Recipe& recipe) {
    const auto toward = recipe.Get<glm::vec2>("toward");
    // Checked before normalising, which would turn a zero vector into NaNs.
    if (toward == glm::vec2(0))
        recipe["toward"].Fail("is no direction");
    return {recipe.Get<glm::vec2>("at"), glm::normalize(toward)};
}

void ReadFolding(const Recipe& field, Garment& garment) {
    std::vector<Fold> folds;
    std::vector<Recipe> sources;
    for (const Recipe& recipe : field.Items()) {
        FoldingStep& step = garment.steps.emplace_back(FoldingStep{.spin = recipe.Get("spin", 0.0f)});
        const auto add = [&](const Fold& fold) {
            // Steps refer to folds by index, and sources grows in step with folds, so a fold that
            // fails later can be traced to its recipe.
            step.folds.push_back(folds.size());
            folds.push_back(fold);
            sources.push_back(recipe);
        };
        const Fold fold = ReadFold(recipe);
        add(fold);
        // The mirrored fold joins the same step: (20, 50) toward (-1, 0) adds (-20, 50) toward (1,
        // 0). The rig applies it second, to the cloth as the first one left it.
        if (recipe.Get("bothSides", false))
            add({fold.at * glm::vec2(-1, 1), fold.toward * glm::vec2(-1, 1)});
    }
    // Four steps of up to two folds make at most eight, well within the bits of the rig's History.
    if (garment.steps.size() < 2 || garment.steps.size() > 4)
        field.Fail("needs two to four steps");

    garment.rig = RigForFolding(garment.cloth, folds);
    for (size_t i = 0; i < folds.size(); ++i) {
        if (!garment.rig.hinges[i].turnsCloth)
            sources[i].Fail("turns no cloth over");
    }
    // Joints follow the distinct fold histories in the mesh, not just the number of folds, so the
    // count is known only once the rig is built. It includes Spin and Slide.
    if (garment.rig.joints.size() > MaxJoints)
        field.Fail(fmt::format("needs {} bones, and a skin has at most {}", garment.rig.joints.size(), MaxJoints));
    // The last hinge measures the finished stack in the garment's own space, where 100 canvas
    // units span 2.3, so a side of 1.1 is about 47.8 canvas units.
    if (const glm::vec3 size = garment.rig.hinges.back().size; glm::any(glm::greaterThan(size, WardrobeSlot)))
        field.Fail(fmt::format("leaves a stack of {:.2f} x {:.2f} x {:.2f}, and the wardrobe takes {} x {} x {}",
                               size.x, size.y, size.z, WardrobeSlot.x, WardrobeSlot.y, WardrobeSlot.z));
}

} // namespace

// With 768 and 376 the map is 768 x 960: the front fills the top square, and the strip below
// splits into two cells of 384 x 192. Half a back is 376 x 188, which leaves a gutter of (4, 2).
// That is computed from cell, so cell must be declared before gutter.
DetailLayout::DetailLayout(int frontSize, int backSize)
    : mapSize(frontSize, frontSize + frontSize / 4), backSize(backSize), cell(frontSize / 2, frontSize / 4),
      gutter((cell - glm::ivec2(backSize, backSize / 2)) / 2) {}

glm::vec4 DetailLayout::Front() const {
    return Piece({0, 0}, mapSize.x);
}

// The rectangle is that of the whole back, but only its upper half lies on the map: with 768 and
// 376 it covers rows 770 to 1146 of 960, so its v starts below 0.
glm::vec4 DetailLayout::BackUpperHalf() const {
    return Piece(glm::ivec2(0, mapSize.x) + gutter, backSize);
}

// Here the whole back covers rows 582 to 958, so its upper half overlaps the front and only the
// rows from 770 on are its own.
glm::vec4 DetailLayout::BackLowerHalf() const {
    // Where the whole back would start if its lower half is to lie in the second cell.
    return Piece(glm::ivec2(cell.x, mapSize.x - backSize / 2) + gutter, backSize);
}

glm::vec4 DetailLayout::Piece(glm::vec2 texelCorner, int size) const {
    // Rows of the map run down from its top, and v runs up from its bottom.
    const glm::vec2 map(mapSize);
    const float side = static_cast<float>(size);
    // The front of a 768 x 960 map gets v = (960 - 0 - 768) / 960 = 0.2 and height 0.8.
    return {texelCorner.x / map.x, (map.y - texelCorner.y - side) / map.y, side / map.x, side / map.y};
}

Garment MakeGarment(const Recipe& recipe, float flatBelow) {
    const Fabric fabric = ReadFabric(recipe);
    auto [cloth, back] = ReadCloth(recipe["parts"], fabric);
    // Must come before the cloth is moved into the garment.
    Canvas<WrinkleTexel> wrinkles = ReadWrinkles(recipe["wrinkles"], cloth, flatBelow);
    Garment garment{fabric, flatBelow, std::move(cloth), std::move(back), std::move(wrinkles)};
    ReadFolding(recipe["folding"], garment);
    return garment;
}

} // namespace brisklane::tools
