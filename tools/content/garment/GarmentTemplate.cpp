/*
 * Turns a finished garment into one JSON tree: an animator, a child with the skinned mesh, and
 * boxes that catch stains. Each folding step becomes a state that takes up the slide and the spin
 * where the step before left them, so the steps are walked in order. Curves find their joints by
 * paths that start at the mesh child, and materials find their maps by the suffixes under which
 * BuildGarment writes them.
 */
#include "tools/content/garment/GarmentTemplate.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace brisklane::tools {
namespace {

using Json = nlohmann::ordered_json;

// Taps are ignored while a step plays, so these are brisk.
constexpr float TurnSeconds = 0.4f;
constexpr float BounceSeconds = 0.1f;
constexpr float BounceDegrees = 5;
constexpr float SecondsBetweenFolds = 0.2f;
constexpr float SpinSeconds = 0.42f;

Json Key(float time, glm::vec3 value) {
    return {time, value.x, value.y, value.z};
}

// Climbs through the parents until a negative index stands for the root, whose name must match the
// child that EncodeGarmentTemplate adds. A joint a under a joint b reads Mesh/b/a.
std::string JointPath(const FoldingRig& rig, int joint) {
    return joint < 0 ? "Mesh" : JointPath(rig, rig.joints[joint].parent) + "/" + rig.joints[joint].name;
}

// An ease belongs to the gap between two keys, so there is one fewer of them than keys.
Json Curve(const FoldingRig& rig, int joint, const char* property, Json keys, std::vector<std::string> eases) {
    return {{"path", JointPath(rig, joint)}, {"property", property}, {"keys", keys}, {"eases", eases}};
}

// Swings a flap over and lets it bounce once. The joint needs a parent, because the curve wants
// its yaw relative to that parent: 90 under 30 gives 60. A fold that starts at 0.2 lands at 0.6,
// dips back to 175 degrees at 0.65 and rests at 180 at 0.7.
Json FlapCurve(const FoldingRig& rig, int joint, float start) {
    const float yaw = rig.joints[joint].yaw - rig.joints[rig.joints[joint].parent].yaw;
    const float lands = start + TurnSeconds;
    return Curve(rig, joint, "localEulerAngles",
                 {Key(start, {0, yaw, 0}), Key(lands, {0, yaw, 180}),
                  Key(lands + BounceSeconds / 2, {0, yaw, 180 - BounceDegrees}),
                  Key(lands + BounceSeconds, {0, yaw, 180})},
                 {"InOutSine", "OutQuad", "InQuad"});
}

// The flat state takes index 0, so the size of the array before each push is the step's number,
// both in its name and in the value of animationState that it waits for.
Json FoldingStates(const Garment& garment) {
    const FoldingRig& rig = garment.rig;
    Json states = Json::array({Json{{"name", "Flat"}}});
    glm::vec3 centre(0);
    float spin = 0;
    for (const FoldingStep& step : garment.steps) {
        Json curves = Json::array();
        float end = 0;
        for (size_t i = 0; i < step.folds.size(); ++i) {
            const float start = static_cast<float>(i) * SecondsBetweenFolds;
            for (const int joint : rig.hinges[step.folds[i]].joints)
                curves.push_back(FlapCurve(rig, joint, start));
            end = start + TurnSeconds + BounceSeconds;
        }

        // What is left of the garment slides to the middle, so that it spins in place and is packed by its centre.
        const glm::vec3 newCentre = rig.hinges[step.folds.back()].centre;
        // The negated centre brings that point to the origin. The last fold decides which point it
        // is, so a step needs at least one fold.
        curves.push_back(Curve(rig, FoldingRig::SlideJoint, "localPosition", {Key(0, -centre), Key(end, -newCentre)},
                               {"InOutSine"}));
        centre = newCentre;
        if (step.spin != 0) {
            // The spin sets in before the last flap has landed: if the folds end at 0.7, it runs
            // from 0.5 to 0.92, and the step completes only then.
            end += SpinSeconds - TurnSeconds / 2;
            curves.push_back(Curve(rig, FoldingRig::SpinJoint, "localEulerAngles",
                                   {Key(end - SpinSeconds, {0, spin, 0}), Key(end, {0, spin + step.spin, 0})},
                                   {"InOutCubic"}));
            spin += step.spin;
        }

        const Json done{{"time", end}, {"name", "Complete"}};
        states.push_back({{"name", fmt::format("Step{}", states.size())},
                          {"when", {{"animationState", states.size()}}},
                          {"clip", {{"curves", curves}, {"events", Json::array({done})}}}});
    }
    return states;
}

/// The rectangle of `inside` cells that holds the most `uncovered` ones, as (min, max), both inclusive.
std::pair<glm::ivec4, int> BestRectangle(const Canvas<int>& inside, const Canvas<int>& uncovered) {
    // Each cell is tried as the top left corner, and the rectangle grows downwards from it. It may
    // run over covered cells, but they add nothing; with nothing uncovered the gain stays 0.
    std::pair<glm::ivec4, int> best{{}, 0};
    inside.ForEach([&](int left, int top) {
        int limit = inside.Size();
        std::vector<int> gains(limit); // By right edge, over the rows so far.
        for (int bottom = top; bottom < inside.Size() && limit > left; ++bottom) {
            int right = left;
            for (int inRow = 0; right < limit && inside.At(right, bottom) != 0; ++right) {
                inRow += uncovered.At(right, bottom);
                gains[right] += inRow;
                if (gains[right] > best.second)
                    best = {{left, top, right, bottom}, gains[right]};
            }
            // A shorter row narrows all that follow. If the first row reaches columns 3 to 7 and
            // the second only 3 to 5, the gains at 6 and 7 lack the second row and are not looked
            // at again.
            limit = right;
        }
    });
    return best;
}

/// A few boxes that fill the cloth short of its edge, so that an object stains only once it is really on it.
void AddStainZones(const Canvas<ClothTexel>& cloth, Json& children) {
    constexpr int MaxZones = 8;
    constexpr int LeastGain = 8;
    constexpr float Inset = 2.5f;

    Canvas<int> inside(50);
    inside.ForEach([&](int x, int y) { inside.At(x, y) = cloth.Sample(inside.Centre(x, y)).edge < -Inset; });
    Canvas<int> uncovered = inside;
    // Each round takes the box with the largest gain and clears its cells from `uncovered` but not
    // from `inside`, so later boxes may overlap it.
    for (int zone = 1; zone <= MaxZones; ++zone) {
        const auto [cells, gain] = BestRectangle(inside, uncovered);
        if (gain < LeastGain)
            break;
        const glm::vec2 min = inside.Centre(cells.x, cells.y);
        const glm::vec2 max = inside.Centre(cells.z, cells.w);
        uncovered.ForEachIn(min, max, [&](int x, int y) { uncovered.At(x, y) = 0; });

        const glm::vec2 centre = CanvasToLocal((min + max) / 2.0f);
        // The corners are the centres of cells, so one cell is added: four cells in a row have
        // centres only three apart.
        const glm::vec2 size = (max - min + inside.TexelSize()) * (CanvasWorldSize / CanvasSize);
        children.push_back({{"name", fmt::format("StainZone{}", zone)},
                            {"template", "Prefabs/Wear/Wear_StainZone"},
                            {"position", {centre.x, 0, centre.y}},
                            {"scale", {size.x, 1, size.y}}});
    }
}

/// Cotton, denim and knits are matte, with soft creases; satin and silk gleam.
Json FabricLook(Fabric fabric) {
    const auto look = [](float creaseDepth, float sheen) {
        return Json{{"_CreaseDepth", creaseDepth}, {"_Sheen", sheen}};
    };
    switch (fabric) {
    case Fabric::Cotton: return look(0.9f, 0.06f);
    case Fabric::Denim: return look(0.85f, 0.0f);
    case Fabric::Knit: return look(0.75f, 0.0f);
    case Fabric::Satin: return look(0.85f, 0.55f);
    case Fabric::Silk: return look(0.8f, 0.75f);
    }
    return {};
}

/// Where both passes find the pieces of the details map, and how flat the game counts cloth.
std::pair<Json, Json> MapLayout(const Garment& garment) {
    const DetailLayout layout = garment.Details();
    const auto vector = [](glm::vec4 value) { return Json::array({value.x, value.y, value.z, value.w}); };
    return {Json{{"_DetailFront", vector(layout.Front())},
                 {"_DetailBackUpperHalf", vector(layout.BackUpperHalf())},
                 {"_DetailBackLowerHalf", vector(layout.BackLowerHalf())}},
            Json{{"_FlatBelow", garment.flatBelow}}};
}

Json Renderer(const std::string& path, const Garment& garment) {
    const Json hemMaps{{"_DetailMap", path + "_Details"}, {"_DrapedHeightMap", path + "_Heights"}};
    Json clothMaps = hemMaps;
    clothMaps["_NormalMap"] = path + "_Normals";
    clothMaps["_DiffuseRampTex"] = "Themes/Ramps/Warm";
    const auto [vectors, floats] = MapLayout(garment);
    Json clothFloats = FabricLook(garment.fabric);
    clothFloats.update(floats);
    // The materials follow the order in which BuildGarment hands over the meshes, the cloth and
    // then the hem.
    return {{"type", "SkinnedMeshRenderer"},
            {"mesh", path + "_Model"},
            {"materials",
             {{{"shader", "Shaders/Cloth"}, {"textures", clothMaps}, {"floats", clothFloats}, {"vectors", vectors}},
              {{"shader", "Shaders/ClothHem"}, {"textures", hemMaps}, {"floats", floats}, {"vectors", vectors}}}}};
}

} // namespace

std::string EncodeGarmentTemplate(const Garment& garment, const std::string& resourcePath) {
    const Json animator{{"type", "Animator"},
                        {"integers", {{"animationState", 0}, {"maxAnimationsCount", garment.steps.size()}}},
                        {"states", FoldingStates(garment)}};
    Json children =
        Json::array({Json{{"name", "Mesh"}, {"components", Json::array({Renderer(resourcePath, garment)})}}});
    AddStainZones(garment.cloth, children);
    return Json{{"name", std::filesystem::path(resourcePath).filename().string()},
                {"template", "Prefabs/Wear/Wear_Base"},
                {"components", Json::array({animator})},
                {"children", children}}
        .dump(1);
}

} // namespace brisklane::tools
