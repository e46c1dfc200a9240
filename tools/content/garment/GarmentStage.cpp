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

glm::vec3 PackedNormal(glm::vec2 slope) {
    return glm::normalize(glm::vec3(-slope * ToUv, 1)) * 0.5f + 0.5f;
}

glm::vec4 PackCreases(const WrinkleTexel& texel) {
    return {glm::vec2(PackedNormal(texel.slope)), texel.drag * 0.5f + 0.5f, texel.height};
}

glm::vec4 PackDrape(const WrinkleTexel& texel) {
    return {PackedNormal(texel.drape), 1};
}

} // namespace

void BuildGarment(Job& job) {
    const Garment garment = MakeGarment(job.SourceRecipe());
    job.Write("_Details.png", EncodeMap(garment.cloth, PackDetails));
    job.Write("_Normals.png", EncodeMap(garment.wrinkles, PackDrape));
    job.Write("_Heights.png", EncodeMap(garment.wrinkles, PackCreases));
    job.Write("_Icon.png",
              EncodeMap(DrawIcon(garment.cloth, IconSize), [](float alpha) { return glm::vec4(1, 1, 1, alpha); }));

    job.Write("_Model.glb", EncodeGlb({{garment.rig.cloth, garment.rig.hem}, garment.rig.joints}));
    job.Write(".json", EncodeGarmentTemplate(garment, job.ResourcePath()));
}

} // namespace brisklane::tools
