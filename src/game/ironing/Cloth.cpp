/*
 * Keeps what is drawn on a garment: a mask that is bound from the start and a stain texture that
 * is bound with the first stain. Both have the size of the material's maps and reach the main
 * renderer through its property block, while plain numbers are set on its materials. The collider
 * gets the garment's mesh, whose UVs decide whether a stain touches the cloth at all.
 */
#include "game/ironing/Cloth.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "game/ironing/ClothAnimator.h"
#include "game/obstacles/ObstacleItem.h"

namespace brisklane::game {
namespace {

constexpr PropertyId NormalMapProperty = "_NormalMap";
constexpr PropertyId HeightMapProperty = "_DrapedHeightMap";
constexpr float BlotSpreadDuration = 1.2f;

} // namespace

void Cloth::Describe(TypeBuilder<Cloth>& type) {
    type.Field("mainRenderer", &Cloth::mainRenderer, Required())
        .Field("mainFilter", &Cloth::mainFilter)
        .Field("additionalRenderers", &Cloth::additionalRenderers)
        .Field("clothAnimator", &Cloth::clothAnimator, Required())
        .Field("packedRoot", &Cloth::packedRoot, Required())
        .Field("meshCollider", &Cloth::meshCollider, Required());
}

void Cloth::OnLoaded() {
    // Called for its check alone: a material with missing or unequal maps fails at loading, before
    // `OnCreate` sizes any texture by it.
    static_cast<void>(MapSize());
}

void Cloth::OnCreate() {
    const Vector2Int size = MapSize();
    maskTexture = std::make_shared<StampTexture>(size.x, size.y, "Cloth RT");
    // Most garments are never stained, so the stains take memory on the device only with the first.
    blotTexture = std::make_shared<StampTexture>(size.x, size.y, "Cloth Blot Tex", StampStorage::OnFirstStamp);
    // Cleared now, since a drawing that reads a texture the device is still clearing waits for it mid-frame.
    if (Display::Current())
        maskTexture->GetTexture()->Send();

    // The block is read, changed and set back, so that whatever else it holds stays.
    MaterialPropertyBlock block = mainRenderer->PropertyBlock();
    block.SetTexture("_DrawMaskTex", maskTexture->GetTexture());
    mainRenderer->SetPropertyBlock(block);

    ChangeDefaultNormalMapUse(ClothMapsUsage::Height);
    GiveMeshToCollider();
}

// A skinned garment is baked in the pose it has at this moment, and the collider keeps that shape
// until the next call. Other garments share the filter's mesh. With neither, the collider gets the
// new mesh as it was made.
void Cloth::GiveMeshToCollider() {
    auto mesh = std::make_shared<Mesh>();
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(mainRenderer.Get()))
        skinned->BakeMesh(*mesh);
    else if (mainFilter && mainFilter->mesh)
        mesh = mainFilter->mesh;
    meshCollider->SetSharedMesh(std::move(mesh));
}

// One size for both maps lets the mask and the stains take it too, so all four match texel for
// texel.
Vector2Int Cloth::MapSize() const {
    const auto normals = mainRenderer->SharedMaterial()->GetTexture(NormalMapProperty);
    const auto heights = Heightmap();
    if (!normals || !heights || normals->Size() != heights->Size())
        throw ContentError("mainRenderer: its material needs a _NormalMap and a _DrapedHeightMap of the same size");
    return normals->Size();
}

std::shared_ptr<Texture> Cloth::Heightmap() const {
    return mainRenderer->SharedMaterial()->GetTexture(HeightMapProperty);
}

Renderer::MaterialList Cloth::MeshMaterials() const {
    Renderer::MaterialList materials;
    for (const auto& renderer : additionalRenderers)
        std::ranges::copy(renderer->OwnMaterials(), std::back_inserter(materials));
    std::ranges::copy(mainRenderer->OwnMaterials(), std::back_inserter(materials));
    return materials;
}

// The pointers own nothing and hold only as long as the material keeps its textures. Slots without
// a texture are left out.
std::vector<const Texture*> Cloth::Maps() const {
    std::vector<const Texture*> maps;
    const Material& material = *mainRenderer->SharedMaterial();
    for (const auto& property : material.GetShader()->Textures())
        if (const Texture* texture = material.FindTexture(property.id))
            maps.push_back(texture);
    return maps;
}

// `Height` sets 1 and 0, `Normal` sets 0 and 1, `Both` sets 1 and 1.
void Cloth::ChangeDefaultNormalMapUse(ClothMapsUsage usage) {
    using enum ClothMapsUsage;
    SetOnMainMaterials("_UseDrapedIntensity", usage == Height || usage == Both ? 1 : 0);
    SetOnMainMaterials("_UseNormalsIntensity", usage == Normal || usage == Both ? 1 : 0);
}

void Cloth::ShowFlatBelow(float threshold) {
    SetOnMainMaterials("_FlatBelow", threshold);
}

// Returns false, with nothing stamped or bound, when no vertex of the collider's mesh has its UV
// within the stain's reach. Sizes are turned into shares of the collider's width: a blot of 0.5 on
// a width of 2 gives a size of 0.25, and a texture radius of 0.4 then reaches 0.1 around the hit.
bool Cloth::TryDrawBlot(const RaycastHit& hit, float rotationDegrees, const DirtObstacleInfo& blotInfo) {
    const BrushSpot spot = BrushSpot::Of(hit);
    const float size = blotInfo.BlotSize() / spot.colliderWidth;
    const auto isWithinReach = [&](Vector2 uv) {
        return glm::distance(uv, spot.position) <= blotInfo.TextureRadius() * size;
    };
    if (std::ranges::none_of(meshCollider->SharedMesh()->Data().uvs, isWithinReach))
        return false;

    Material brush(blotInfo.BlotShader());
    brush.SetTexture(BrushId, blotInfo.BlotMask());
    brush.SetFloat(BrushSizeId, size);
    brush.SetVector(BrushPositionId, {spot.position, 0, 0});
    brush.SetFloat(BrushRotationId, rotationDegrees);
    blotTexture->Stamp(brush);
    // Bound with the first stain, as the shader's default shows none. A software rasteriser made the garment's drawing
    // wait for it, in frames that stamp the mask, while the device had only cleared it.
    if (MaterialPropertyBlock block = mainRenderer->PropertyBlock(); !block.FindTexture("_BlotTex")) {
        // Follows the stamp, since the texture has its storage on the device only from then on.
        // Later stains find it bound and skip this.
        block.SetTexture("_BlotTex", blotTexture->GetTexture());
        mainRenderer->SetPropertyBlock(block);
    }
    // The stamp is already complete in the texture; what grows over the 1.2 seconds is one
    // progress value for the whole garment.
    Tweens::FromTo(*this, 0.0f, 1.0f, BlotSpreadDuration,
                   [this](float progress) { SetOnMainMaterials("_BlotProgress", progress); });
    return true;
}

// Leaves the additional renderers as they are.
void Cloth::SetOnMainMaterials(PropertyId property, float value) {
    for (const auto& material : mainRenderer->OwnMaterials())
        material->SetFloat(property, value);
}

} // namespace brisklane::game
