#include "tools/content/garment/GarmentStage.h"

#include "tools/content/Picture.h"
#include "tools/content/garment/GarmentTemplate.h"

namespace brisklane::tools {
namespace {

constexpr int IconSize = 128;
/// From the canvas's directions to a texture's, whose v runs up.
constexpr glm::vec2 ToUv{1, -1};

glm::u8vec4 ToBytes(glm::vec4 value) {
    return glm::round(glm::clamp(value, 0.0f, 1.0f) * 255.0f);
}

template <class T, class Pack>
std::string EncodeMap(const Canvas<T>& canvas, Pack pack) {
    Picture picture(canvas.Size(), canvas.Size());
    canvas.ForEach([&](int x, int y) { picture.At(x, y) = ToBytes(glm::vec4(pack(canvas.At(x, y)))); });
    return EncodePng(picture);
}

// Shaders/Cloth.shader unpacks these three.

glm::vec4 PackDetails(const ClothTexel& texel) {
    return {texel.shade / 2, texel.trim, texel.white, 0.5f - 0.5f * texel.edge / EdgeReach};
}

/// Lays the front and the back out as `DetailLayout` says; the garment's materials tell the shaders where.
std::string EncodeDetails(const Canvas<ClothTexel>& front, const Canvas<ClothTexel>& back, const DetailLayout& layout) {
    const int size = front.Size();
    const int half = layout.backSize / 2;
    const glm::ivec2 cell = layout.cell;
    const glm::ivec2 gutter = layout.gutter;
    Picture picture(layout.mapSize.x, layout.mapSize.y);
    front.ForEach([&](int x, int y) { picture.At(x, y) = ToBytes(PackDetails(front.At(x, y))); });
    for (int piece = 0; piece < 2; ++piece) {
        for (int y = 0; y < cell.y; ++y)
            for (int x = 0; x < cell.x; ++x)
                picture.At(piece * cell.x + x, size + y) =
                    ToBytes(PackDetails(back.Clamped(x - gutter.x, piece * half + y - gutter.y)));
    }
    return EncodePng(picture);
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

/// The game's threshold of flat cloth, which the creases are made for.
float FlatBelow(Job& job) {
    constexpr std::string_view WearData = "Data/Wear/Data_Wear.json";
    const Recipe data = Recipe::Parse(job.Read(std::string(WearData)), std::string(WearData));
    return data["originalHeightmapThreshold"].Within(0.001f, 1);
}

} // namespace

void BuildGarment(Job& job) {
    const Garment garment = MakeGarment(job.SourceRecipe(), FlatBelow(job));
    job.Write("_Details.png", EncodeDetails(garment.cloth, garment.back, garment.Details()));
    job.Write("_Normals.png", EncodeMap(garment.wrinkles, PackDrape));
    // Shaders/Cloth reads only the slope of the drape, so the device keeps no more of it.
    job.Write("_Normals.texture.json", R"({"format": "Rg"})");
    job.Write("_Heights.png", EncodeMap(garment.wrinkles, PackCreases));
    job.Write("_Icon.png",
              EncodeMap(DrawIcon(garment.cloth, IconSize), [](float alpha) { return glm::vec4(1, 1, 1, alpha); }));

    job.Write("_Model.glb", EncodeGlb({{garment.rig.cloth, garment.rig.hem}, garment.rig.joints}));
    job.Write(".json", EncodeGarmentTemplate(garment, job.ResourcePath()));
}

} // namespace brisklane::tools
