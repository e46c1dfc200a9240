/*
 * Turns ray hits into brush positions and draws brush stamps into a texture that keeps them. Each
 * stamp works out the rectangle under the turned brush, copies that part to a temporary texture
 * and draws it back through the brush's material, since a draw can't read the texture it writes.
 * The rectangles add up to one changed area, which lasts until a reader takes it.
 */
#include "game/ironing/StampTexture.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace brisklane::game {
namespace {

PixelRect Bounding(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle at the origin would otherwise stretch the result to the corner. The
    // second one isn't checked, so callers pass one with texels in it.
    if (a.IsEmpty())
        return b;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    // {2, 3, 4, 4} and {5, 1, 2, 3} give {2, 1, 5, 6}.
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

/// The texels under the brush's turned square.
PixelRect AreaUnder(const Material& brush, const Texture& texture) {
    const float turn = glm::radians(brush.GetFloat(BrushRotationId));
    // A turned square needs a wider upright box: at 45 degrees, a brush of 0.1 on 512 texels grows
    // from 51.2 to about 72.4.
    const Vector2 size =
        texture.Size() * brush.GetFloat(BrushSizeId) * (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
    const Vector2 corner = Vector2(brush.GetVector(BrushPositionId)) * texture.Size() - size / 2.0f;
    return PixelRect::Covering({corner.x, corner.y, size.x, size.y}).Intersection(texture.Bounds());
}

} // namespace

BrushSpot BrushSpot::Of(const RaycastHit& hit) {
    const auto* box = dynamic_cast<const BoxCollider*>(hit.collider.Get());
    if (!box)
        throw InvalidCastError("A garment's collider on the Cloth layer must be a box.");
    const Vector3 local = box->GetTransform().InverseTransformPoint(hit.point);
    // On a box 4 wide, local x of 1, 0 and -1 give 0, 0.5 and 1. Hits further out give positions
    // outside 0 to 1, which are not clamped here.
    return {{0.5f - 2 * local.x / box->Size().x, 0.5f - 2 * local.z / box->Size().z}, box->Size().x};
}

StampTexture::StampTexture(int width, int height, std::string name, StampStorage storage)
    : texture(storage == StampStorage::Reserved ? RenderTexture::Cleared(width, height)
                                                : std::make_shared<RenderTexture>(width, height)) {
    texture->SetName(std::move(name));
}

// The size should be that of the texture to be stamped later, as `Stamp` asks the pool for a copy
// that large.
void StampTexture::Prepare(const Material& brush, Vector2Int size) {
    // Into a texel that nothing shows.
    const auto before = RenderTexture::Temporary(size.x, size.y);
    RenderTexture texel(1, 1);
    const PixelRect area{0, 0, 1, 1};
    Blit(texel, *before, area);
    Blit(*before, texel, brush, area);
}

void StampTexture::Stamp(const Material& brush) {
    const PixelRect area = AreaUnder(brush, *texture);
    if (area.IsEmpty())
        return;
    // The margin keeps the pool's stale texels out of the filtered reads at the area's edge.
    const auto before = RenderTexture::Temporary(texture->Width(), texture->Height());
    Blit(*texture, *before, PixelRect{area.x - 1, area.y - 1, area.width + 2, area.height + 2});
    Blit(*before, *texture, brush, area);
    // The margin is left out, as it was only read.
    changedArea = Bounding(changedArea, area);
}

} // namespace brisklane::game
