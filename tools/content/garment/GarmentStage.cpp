#include "tools/content/garment/GarmentStage.h"

#include "tools/content/Picture.h"
#include "tools/content/garment/GarmentTemplate.h"

namespace brisklane::tools {
namespace {

constexpr int IconSize = 128;
/// From the canvas's directions to a texture's, whose v runs up.
constexpr glm::vec2 ToUv{1, -1};

template <class T, class Pack>
std::string EncodeMap(const Canvas<T>& canvas, Pack pack) {
    Picture picture(canvas.Size(), canvas.Size());
    canvas.ForEach([&](int x, int y) {
        picture.At(x, y) = glm::round(glm::clamp(glm::vec4(pack(canvas.At(x, y))), 0.0f, 1.0f) * 255.0f);
    });
    return EncodePng(picture);
}

// Shaders/Cloth.shader unpacks these three.

glm::vec4 PackDetails(const ClothTexel& texel) {
    return {texel.shade / 2, texel.trim, texel.white, 0.5f - 0.5f * texel.edge / EdgeReach};
}

glm::vec4 PackNormal(const WrinkleTexel& texel) {
    return glm::vec4(glm::normalize(glm::vec3(-texel.slope * ToUv, 1)), -texel.hollow) * 0.5f + 0.5f;
}

glm::vec4 PackHeight(const WrinkleTexel& texel) {
    return {texel.shift * ToUv / MaxWeaveShift * 0.5f + 0.5f, 0, texel.height};
}

} // namespace

void BuildGarment(Job& job) {
    const Garment garment = MakeGarment(job.SourceRecipe());
    job.Write("_Details.png", EncodeMap(garment.cloth, PackDetails));
    job.Write("_Normals.png", EncodeMap(garment.wrinkles, PackNormal));
    job.Write("_Heights.png", EncodeMap(garment.wrinkles, PackHeight));
    job.Write("_Icon.png",
              EncodeMap(DrawIcon(garment.cloth, IconSize), [](float alpha) { return glm::vec4(1, 1, 1, alpha); }));

    ModelMesh cloth = garment.rig.cloth;
    ModelMesh hem = garment.rig.cloth;
    cloth.name = "Cloth";
    hem.name = "Hem";
    hem.indices = garment.rig.hemIndices;
    job.Write("_Model.glb", EncodeGlb({{cloth, hem}, garment.rig.joints}));
    job.Write(".json", EncodeGarmentTemplate(garment, job.ResourcePath()));
}

} // namespace brisklane::tools
