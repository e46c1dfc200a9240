#pragma once

#include "engine/render/GpuObject.h"
#include "engine/render/Picture.h"
#include "engine/resources/Asset.h"

#include <future>
#include <span>

namespace brisklane::engine {

/// `Red` has one byte a texel, which a shader reads as `.r`; `Rg` two, read as `.rg`.
enum class TextureFormat { Rgba, Red, Rg };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Linear, Nearest };

struct TextureSampling {
    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Linear;
    bool mipmaps = false;

    static void Describe(TypeBuilder<TextureSampling>& type);
};

/// A picture that shaders can read. Its rows start at the bottom, where v is 0.
class Texture : public Asset {
public:
    /// All zeros.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba, TextureSampling sampling = {});
    explicit Texture(const Picture& picture, TextureSampling sampling = {});
    ~Texture() override;

    /// Loads a PNG or JPEG file from anywhere. A missing or undecodable one raises `ContentError`, which names it.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
    static void Describe(TypeBuilder<Texture>& type);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] PixelRect Bounds() const { return {0, 0, width, height}; }
    [[nodiscard]] TextureFormat Format() const { return format; }

    /// A copy of an `Rgba` texture's texels. One that came from a file, or that `Patch` fills, keeps none in memory:
    /// once sent to the device, or patched, it reads them back from there after sending what is pending, which for a
    /// file is far quicker than decoding it again.
    [[nodiscard]] virtual Picture ToPicture() const;
    /// Decodes their files in order on one worker. Each keeps its result until it is next drawn, or until
    /// `ForgetPrefetched`.
    static void Prefetch(std::span<const Texture* const> textures);
    /// Lets go of every result of `Prefetch` that no drawing has taken, which would otherwise be kept for good.
    static void ForgetPrefetched();
    /// Sends one texture whose picture a worker has decoded for `Prefetch`, so that the frame that first shows it
    /// costs no allocation or copy. The display calls it once a frame, before drawing.
    static void SendOnePrefetched();
    /// Whether a worker has decoded its file for `Prefetch`, so that sending it now costs no decoding.
    [[nodiscard]] bool IsPrefetched() const;
    /// Whether the device has all its texels, as after it has been drawn.
    [[nodiscard]] bool IsSent() const { return gpu && unsent.IsEmpty() && patches.empty(); }
    /// Does now what its next drawing would do first. It leaves the texture bound to the active unit.
    void Send() const { Bind(); }
    /// Replaces the texels of an area inside the texture with tightly packed rows in its format.
    void Write(const PixelRect& area, std::span<const std::uint8_t> rows);
    /// As `Write`, for a texture that only the device needs to hold, such as a font's atlas: the rows are kept only
    /// until they are sent, and no copy of the whole texture is kept in memory. Not for one that `Write` also changes.
    void Patch(const PixelRect& area, std::vector<std::uint8_t> rows);
    /// Sends what `Write` has changed in textures that are on the device. The renderer calls it before a frame's first
    /// drawing, since sending to a texture that a drawing of the frame has used makes the device finish that first.
    static void SendWritten();

    /// Takes the picture's size and texels, and the format `Rgba`. Not for a `RenderTexture`.
    void Replace(const Picture& picture);

    /// A texture of the graphics driver that someone else made and owns, to be shown in place of the texels; or 0.
    [[nodiscard]] unsigned ExternalName() const { return externalName; }
    void SetExternalName(unsigned name) { externalName = name; }

    /// Binds it to the active texture unit, after sending what has changed. For the renderer.
    void Bind() const;

protected:
    [[nodiscard]] unsigned GpuName() const { return gpu.Name(); }
    /// Has the next `Bind` send every texel again; one without bytes or a file becomes all zeros.
    void SendAgain() const { unsent = Bounds(); }

private:
    static std::shared_ptr<Asset> Load(const std::filesystem::path& file);
    [[nodiscard]] size_t BytesPerTexel() const;
    [[nodiscard]] size_t OffsetOf(int x, int y) const { return (static_cast<size_t>(y) * width + x) * BytesPerTexel(); }
    void Allocate() const;
    /// Zeros are cheaper to clear on the device than to send.
    void ClearOnDevice() const;
    void RestoreBytes() const;
    /// The file's texels in the texture's format.
    [[nodiscard]] std::vector<std::uint8_t> Decoded() const;
    /// Raises `ContentError` unless they are as many as the texture has, as a file changed since it was loaded has not.
    const std::vector<std::uint8_t>& OfItsSize(const std::vector<std::uint8_t>& texels) const;
    [[nodiscard]] Picture ReadBack() const;
    /// Raises `ArgumentError` unless the area lies inside the texture and the rows fill it.
    void CheckFits(const PixelRect& area, size_t rowBytes) const;

    struct Patched {
        PixelRect area;
        std::vector<std::uint8_t> rows;
    };

    int width;
    int height;
    TextureFormat format;
    TextureSampling sampling;
    std::filesystem::path file;
    /// Empty while the file, or all zeros, can stand in for them, and for a texture that `Patch` fills.
    mutable std::vector<std::uint8_t> bytes;
    mutable std::shared_future<std::vector<std::uint8_t>> prefetched;
    mutable PixelRect unsent;
    /// What `Patch` has given since the last sending.
    mutable std::vector<Patched> patches;
    mutable GpuObject gpu;
    std::atomic<unsigned> externalName = 0;
};

} // namespace brisklane::engine
