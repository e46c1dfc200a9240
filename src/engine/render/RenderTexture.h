#pragma once

#include "engine/render/Texture.h"

namespace brisklane::engine {

class Material;

/// An RGBA texture without depth that blits draw into. It starts all zeros. Reading and blitting need a display, but
/// work on frames that are not drawn.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    /// One of a pool, with whatever its last user left in it. Dropping the pointer gives it back; only the first use
    /// of a size allocates.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height);
    /// One of another pool, all zeros again, for textures that objects keep for their life. Dropping the pointer gives
    /// it back, so that the next object of that size costs no allocation.
    static std::shared_ptr<RenderTexture> Cleared(int width, int height);
    /// Makes one more texture of the size for `Cleared`, on the device, while fewer than `count` are free, and lets one
    /// go while more are, so that the pool holds no more than its users need. Says whether it did either; a caller that
    /// spreads the work over frames does one a frame.
    static bool Reserve(int width, int height, int count);

    /// Makes it all zeros again, from its next use.
    void Clear() const { SendAgain(); }

    /// Waits for the device, and copies an area inside the texture into tightly packed rows, bottom first.
    void Read(const PixelRect& area, std::span<Texel> texels) const;
    [[nodiscard]] Picture ToPicture() const override;

    /// For the renderer.
    [[nodiscard]] unsigned Framebuffer() const;

private:
    using Texture::Write;

    mutable GpuObject framebuffer;
};

/// Stretches `source` over `target`. With an `area` the mapping is the same, but only those texels of the target are
/// touched, and only they cost anything. The area may reach outside the target.
void Blit(const Texture& source, RenderTexture& target, std::optional<PixelRect> area = {});
/// As above, through a material that gets the source as "_MainTex".
void Blit(const Texture& source, RenderTexture& target, const Material& material, std::optional<PixelRect> area = {});

} // namespace brisklane::engine
