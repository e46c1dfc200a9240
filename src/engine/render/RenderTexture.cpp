/*
 * Lends out textures that can be drawn into, reads them back, and copies or draws one texture into
 * another. Two pools hold shared pointers, and a texture counts as free while the pool's own
 * pointer is the last one left. Its framebuffer is made on first request and then kept. `Blit`
 * uses a plain device copy where two render textures match in size, and otherwise draws a quad
 * through a material.
 */
#include "engine/render/RenderTexture.h"

#include "base/Global.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"

#include <GLES3/gl3.h>

namespace brisklane::engine {
namespace {

struct TemporaryPool {
    std::vector<std::shared_ptr<RenderTexture>> textures;
};

/// Those that `Cleared` lends out.
struct ClearedPool {
    std::vector<std::shared_ptr<RenderTexture>> textures;
};

bool IsFree(const std::shared_ptr<RenderTexture>& texture) {
    return texture.use_count() == 1;
}

bool IsFreeOfSize(const std::shared_ptr<RenderTexture>& texture, int width, int height) {
    return IsFree(texture) && texture->Width() == width && texture->Height() == height;
}

struct PlainCopy {
    std::shared_ptr<Material> material = Resources::Require<Material>("Materials/Unlit");
};

} // namespace

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height) {
    auto& textures = Global<TemporaryPool>().textures;
    for (const auto& texture : textures)
        if (IsFreeOfSize(texture, width, height))
            return texture;

    constexpr size_t MaxKept = 4;
    // Reached only when nothing free fits. Textures still lent out stay, so the pool can exceed
    // the limit: with five in use, a sixth is added.
    if (textures.size() >= MaxKept)
        std::erase_if(textures, IsFree);
    return textures.emplace_back(std::make_shared<RenderTexture>(width, height));
}

std::shared_ptr<RenderTexture> RenderTexture::Cleared(int width, int height) {
    auto& textures = Global<ClearedPool>().textures;
    for (const auto& texture : textures)
        if (IsFreeOfSize(texture, width, height)) {
            // A new texture starts as zeros, so only a reused one needs this.
            texture->Clear();
            return texture;
        }
    return textures.emplace_back(std::make_shared<RenderTexture>(width, height));
}

// Takes at most one step a call. With `count` 2 and none free, two calls each add one and return
// true, and the third returns false.
bool RenderTexture::Reserve(int width, int height, int count) {
    auto& textures = Global<ClearedPool>().textures;
    const auto isFree = [&](const auto& texture) { return IsFreeOfSize(texture, width, height); };
    const auto free = std::ranges::count_if(textures, isFree);
    if (free > count) {
        textures.erase(std::ranges::find_if(textures, isFree));
        return true;
    }
    if (free == count)
        return false;
    textures.emplace_back(std::make_shared<RenderTexture>(width, height))->Send();
    return true;
}

void RenderTexture::Read(const PixelRect& area, std::span<Texel> texels) const {
    if (area.IsEmpty())
        return;
    // glReadPixels is told nothing of the buffer's length, so a short one has to be refused here.
    if (area.Intersection(Bounds()) != area || texels.size() < area.Area())
        throw ArgumentError("The area does not fit the texture, or the buffer.");
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

Picture RenderTexture::ToPicture() const {
    Picture picture(Width(), Height());
    Read(Bounds(), picture.texels);
    return picture;
}

unsigned RenderTexture::Framebuffer() const {
    // The texture must exist on the device before a framebuffer can have it attached.
    if (!IsSent())
        Bind();
    if (!framebuffer) {
        framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuName(), 0);
    }
    return framebuffer.Name();
}

void Blit(const Texture& source, RenderTexture& target, std::optional<PixelRect> area) {
    const auto* drawn = dynamic_cast<const RenderTexture*>(&source);
    // A target passed as its own source goes this way too, and the other overload refuses it.
    if (!drawn || drawn == &target || source.Bounds() != target.Bounds())
        return Blit(source, target, *Global<PlainCopy>().material, area);

    // Like for like needs no shader.
    const PixelRect copied = area.value_or(target.Bounds()).Intersection(target.Bounds());
    const int right = copied.x + copied.width;
    const int top = copied.y + copied.height;
    // Making a framebuffer binds it for reading and drawing alike. Both are therefore asked for
    // before the read side is bound; asking for the target's later could replace `from`.
    const unsigned from = drawn->Framebuffer();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    // The scissor test clips glBlitFramebuffer too, so one left on by earlier drawing would cut
    // the copy.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(copied.x, copied.y, right, top, copied.x, copied.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Blit(const Texture& source, RenderTexture& target, const Material& material, std::optional<PixelRect> area) {
    if (&source == &target)
        throw ArgumentError("A texture cannot be blitted onto itself.");
    // Only the scissor gets this cut-down area. The quad still spans the whole target, which keeps
    // the mapping the same for any area.
    const PixelRect touched = area.value_or(target.Bounds()).Intersection(target.Bounds());
    if (touched.IsEmpty())
        return;

    DrawContext context(target.Framebuffer(), target.Width(), target.Height());
    context.Draw({.geometry = &Mesh::ClipSpaceQuad().GetGeometry(),
                  .indexCount = 6,
                  .material = &material,
                  .mainTexture = &source,
                  .scissor = touched});
    // Handed to a software rasteriser's threads at once, this is done by the time the frame samples the target. Left
    // for the next change of target, the frame's first drawing that samples it would wait for it.
    glFlush();
}

} // namespace brisklane::engine
