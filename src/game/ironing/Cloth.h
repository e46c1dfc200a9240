#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/ironing/StampTexture.h"

namespace brisklane::engine {
class MeshCollider;
}

namespace brisklane::game {

class ClothAnimator;
class DirtObstacleInfo;

/// Which of its maps shade a garment: the wrinkles' heights, the finished cloth's normals, both or neither.
enum class ClothMapsUsage { None, Normal, Height, Both };

/// A garment. It owns the mask of what has been ironed and the picture of its stains.
class Cloth final : public Component {
public:
    static void Describe(TypeBuilder<Cloth>& type);
    void OnLoaded() override;

    /// Its red is how far each texel is ironed.
    [[nodiscard]] const std::shared_ptr<StampTexture>& MaskTexture() const { return maskTexture; }
    [[nodiscard]] const std::shared_ptr<StampTexture>& BlotTexture() const { return blotTexture; }
    /// Its alpha is each texel's height before ironing.
    [[nodiscard]] std::shared_ptr<Texture> Heightmap() const;
    /// Every picture of its main material. It works on a template too.
    [[nodiscard]] std::vector<const Texture*> Maps() const;
    /// The size of the garment's maps and masks; raises `ContentError` if a map is missing or they differ.
    [[nodiscard]] Vector2Int MapSize() const;
    /// The garment's own copies, the main renderer's last.
    [[nodiscard]] Renderer::MaterialList MeshMaterials() const;
    [[nodiscard]] game::ClothAnimator& ClothAnimator() const { return *clothAnimator; }
    /// The point that rests on the shelf.
    [[nodiscard]] Transform& PackedRoot() const { return *packedRoot; }

    void ChangeDefaultNormalMapUse(ClothMapsUsage usage);
    /// Tells its shaders the remaining height of a crease below which the game counts the cloth as flat, so that they
    /// show it flat from there on and show whatever is still counted.
    void ShowFlatBelow(float threshold);
    /// Stains the garment, unless the hit on its box is too far from the cloth itself.
    bool TryDrawBlot(const RaycastHit& hit, float rotationDegrees, const DirtObstacleInfo& blotInfo);

private:
    void OnCreate() override;
    void GiveMeshToCollider();
    void SetOnMainMaterials(PropertyId property, float value);

    Handle<Renderer> mainRenderer;
    Handle<MeshRenderer> mainFilter;
    std::vector<Handle<Renderer>> additionalRenderers;
    Handle<game::ClothAnimator> clothAnimator;
    Handle<Transform> packedRoot;
    Handle<MeshCollider> meshCollider;

    std::shared_ptr<StampTexture> maskTexture;
    std::shared_ptr<StampTexture> blotTexture;
};

} // namespace brisklane::game
