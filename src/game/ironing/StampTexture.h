#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <utility>

namespace brisklane::engine {
struct RaycastHit;
}

namespace brisklane::game {

inline constexpr PropertyId BrushId = "_Brush";
/// The brush's centre and side in the texture's coordinates, and its clockwise turn in degrees.
inline constexpr PropertyId BrushPositionId = "_BrushPos";
inline constexpr PropertyId BrushSizeId = "_BrushSize";
inline constexpr PropertyId BrushRotationId = "_BrushRotation";

/// Where on a garment's textures a ray has hit. They cover the middle half of the garment's box, turned half round.
struct BrushSpot {
    Vector2 position;
    /// What a brush's size is divided by.
    float colliderWidth = 0;

    /// Raises `InvalidCastError` unless the collider is a box.
    static BrushSpot Of(const RaycastHit& hit);
};

/// Where a stamp texture's memory on the device comes from.
enum class StampStorage {
    /// Made ready before the level, in the pool of `RenderTexture::Cleared`, for a texture that is drawn into at once.
    Reserved,
    /// Taken with the first stamp, for a texture that most garments never need.
    OnFirstStamp,
};

/// A texture that starts all zeros and gathers brush stamps. Stamps and readers touch only what the brush covered.
class StampTexture {
public:
    StampTexture(int width, int height, std::string name, StampStorage storage = StampStorage::Reserved);

    [[nodiscard]] const std::shared_ptr<RenderTexture>& GetTexture() const { return texture; }

    /// The material gets the texture so far as its source, and has the brush's properties set.
    void Stamp(const Material& brush);
    /// Does what a first stamp with the brush into a texture of that size would, which would otherwise cost that frame
    /// milliseconds: compiles the driver's code for the brush and takes from the pool the copy that a stamp draws from.
    static void Prepare(const Material& brush, Vector2Int size);
    /// Bounds all the stamps since the last call.
    [[nodiscard]] PixelRect TakeChangedArea() { return std::exchange(changedArea, {}); }

private:
    std::shared_ptr<RenderTexture> texture;
    PixelRect changedArea;
};

} // namespace brisklane::game
