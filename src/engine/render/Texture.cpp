/*
 * Moves texels from a file, from memory or from a worker to the device, as late as it can. `Bind`
 * is where they arrive: it allocates storage, sends the area in `unsent`, then the queued
 * `patches`, and lets go of texels that the file or zeros can replace. `Write` turns the copy in
 * memory into the source and drops the link to the file, while `Patch` only queues rows. Two
 * global lists serve the frame: one of textures being decoded ahead, which `SendOnePrefetched`
 * works through, and one of changed textures, which `SendWritten` sends and empties.
 */
#include "engine/render/Texture.h"

#include "base/Files.h"
#include "base/Global.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstring>
#include <deque>

namespace brisklane::engine {
namespace {

/// Those that `Prefetch` has given a picture since the last `ForgetPrefetched`.
struct PrefetchedTextures {
    // Weak, so that waiting for a decoded picture keeps no texture alive.
    std::vector<std::weak_ptr<const Object>> textures;
};

/// Those on the device that `Write` has changed since `SendWritten`. A texture takes itself out as it is destroyed.
struct WrittenTextures {
    // A texture can stand here twice if it was bound between two writes. That does no harm, as the
    // second `Send` finds nothing pending and only binds.
    std::vector<const Texture*> textures;
};

std::vector<std::uint8_t> BytesOf(const Picture& picture) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(picture.texels.data());
    return {first, first + picture.texels.size() * sizeof(Texel)};
}

Picture DecodeFile(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes)
        throw IoError("there is no such file");
    return Picture::Decode(*bytes);
}

size_t BytesPerTexelOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::Red: return 1;
    case TextureFormat::Rg: return 2;
    case TextureFormat::Rgba: break;
    }
    return 4;
}

/// Its first channels, as many as the format keeps.
std::vector<std::uint8_t> BytesOf(const Picture& picture, TextureFormat format) {
    if (format == TextureFormat::Rgba)
        return BytesOf(picture);
    const size_t channels = BytesPerTexelOf(format);
    std::vector<std::uint8_t> bytes(picture.texels.size() * channels);
    // A texel of (10, 20, 30, 40) leaves 10 for `Red`, and 10, 20 for `Rg`.
    for (size_t texel = 0; texel < picture.texels.size(); ++texel)
        std::memcpy(&bytes[texel * channels], &picture.texels[texel], channels);
    return bytes;
}

std::vector<std::uint8_t> DecodeFile(const std::filesystem::path& file, TextureFormat format) {
    return BytesOf(DecodeFile(file), format);
}

struct GlFormat {
    GLenum sized;
    GLenum unsized;
};

GlFormat GlFormatOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::Red: return {GL_R8, GL_RED};
    case TextureFormat::Rg: return {GL_RG8, GL_RG};
    case TextureFormat::Rgba: break;
    }
    return {GL_RGBA8, GL_RGBA};
}

/// Nothing for any other file, or for one that is cut short.
std::optional<Vector2Int> SizeOfWholePng(std::string_view bytes) {
    // In a PNG the header chunk comes first, so width and height lie at fixed places, as
    // big-endian numbers: the bytes 0, 0, 1, 0 give 256.
    constexpr size_t WidthOffset = 16, HeightOffset = 20;
    if (bytes.size() < HeightOffset + 4 || !bytes.starts_with("\x89PNG") || !bytes.ends_with("IEND\xae\x42\x60\x82"))
        return std::nullopt;
    const auto bigEndianAt = [&](size_t offset) {
        std::uint32_t number = 0;
        for (const char byte : bytes.substr(offset, 4))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return static_cast<int>(number);
    };
    return Vector2Int(bigEndianAt(WidthOffset), bigEndianAt(HeightOffset));
}

/// What the file beside a picture may say of it: how to sample it, and what the device keeps of it.
struct PictureSettings : TextureSampling {
    /// `Red` and `Rg` keep only the picture's first channels.
    TextureFormat format = TextureFormat::Rgba;

    static void Describe(TypeBuilder<PictureSettings>& type) {
        type.Base<TextureSampling>().Field("format", &PictureSettings::format);
    }
};

PictureSettings ReadSettings(std::filesystem::path file) {
    // A built picture has its settings beside its source, in another content root.
    file.replace_extension(".texture.json");
    // The path is taken relative to each root in turn, and the first settings found there count. A
    // picture without any gets the defaults.
    for (const auto& root : Resources::Roots())
        if (const auto settings = Resources::FindFile(file.lexically_relative(root).string()))
            return ReadContent<PictureSettings>(JsonValue::Parse(ReadFile(*settings).value_or("")));
    return {};
}

// The smallest rectangle around both: {0, 0, 4, 4} and {10, 2, 2, 2} give {0, 0, 12, 4}. An empty
// `a` is left out, as its corner would otherwise stretch the result. Only `a` is tested, since
// `Write` returns early for an empty area.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.IsEmpty())
        return b;
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

} // namespace

void TextureSampling::Describe(TypeBuilder<TextureSampling>& type) {
    type.Field("wrap", &TextureSampling::wrap)
        .Field("filter", &TextureSampling::filter)
        .Field("mipmaps", &TextureSampling::mipmaps);
}

Texture::Texture(int width, int height, TextureFormat format, TextureSampling sampling)
    : width(width), height(height), format(format), sampling(sampling) {
    if (Bounds().IsEmpty())
        throw ArgumentError("A texture needs at least one texel.");
}

Texture::Texture(const Picture& picture, TextureSampling sampling)
    : Texture(picture.width, picture.height, TextureFormat::Rgba, sampling) {
    bytes = BytesOf(picture);
}

// Takes out every entry for this texture, since `SendWritten` follows these plain pointers without
// a check.
Texture::~Texture() {
    if (auto* written = GlobalIfExists<WrittenTextures>())
        std::erase(written->textures, this);
}

// The texels stay in memory and `file` stays empty, so unlike a texture from `Load` this one never
// reads its file again.
std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    try {
        return std::make_shared<Texture>(DecodeFile(file));
    } catch (const Error& error) {
        throw ContentError(file.string() + ": " + error.what());
    }
}

std::shared_ptr<Asset> Texture::Load(const std::filesystem::path& file) {
    // Data assets name far more pictures than one level shows, so decoding waits for the first use where it can.
    const auto size = SizeOfWholePng(ReadFile(file).value_or(""));
    const PictureSettings settings = ReadSettings(file);
    // Only the size is taken from the file here. Damage further inside it shows when the texture
    // is first sent or read.
    if (size) {
        auto texture = std::make_shared<Texture>(size->x, size->y, settings.format, settings);
        texture->file = file;
        return texture;
    }
    const Picture picture = DecodeFile(file);
    auto texture = std::make_shared<Texture>(picture.width, picture.height, settings.format, settings);
    // These texels were decoded just to learn the size. They are kept for the first `Bind`, which
    // drops them because `file` is set.
    texture->bytes = BytesOf(picture, settings.format);
    texture->file = file;
    return texture;
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Base<Asset>().Attribute(AssetLoader{{".png", ".jpg", ".jpeg"}, &Texture::Load});
}

Picture Texture::ToPicture() const {
    if (format != TextureFormat::Rgba)
        throw InvalidOperationError("Only an RGBA texture is a picture.");
    // Once on the device, or patched, a texture without bytes has its texels only there.
    if (bytes.empty() && (gpu || !patches.empty())) {
        // Sends first, so that patches still waiting are part of what is read back.
        Send();
        return ReadBack();
    }
    Picture picture(width, height);
    std::ranges::copy(bytes.empty() && !file.empty() ? Decoded() : bytes,
                      reinterpret_cast<std::uint8_t*>(picture.texels.data()));
    return picture;
}

// Passes over textures that have texels in memory, have no file, are being decoded already or are
// on the device. The queue is complete before the worker starts and is not touched here
// afterwards, so it needs no lock. A decoding error is kept in the future and is raised where the
// result is taken.
void Texture::Prefetch(std::span<const Texture* const> textures) {
    const auto jobs = std::make_shared<std::deque<std::packaged_task<std::vector<std::uint8_t>()>>>();
    auto& prefetched = Global<PrefetchedTextures>().textures;
    for (const Texture* texture : textures)
        if (texture->bytes.empty() && !texture->file.empty() && !texture->prefetched.valid() && !texture->IsSent()) {
            // The task copies the path and the format, so that it does not depend on the texture,
            // which may be destroyed before the worker gets there.
            texture->prefetched = jobs->emplace_back([file = texture->file, format = texture->format] {
                                          return DecodeFile(file, format);
                                      })
                                      .get_future();
            prefetched.push_back(texture->weak_from_this());
        }
    if (!jobs->empty())
        RunOnWorker([jobs] {
            for (; !jobs->empty(); jobs->pop_front())
                jobs->front()();
        });
}

// Sends at most one texture a call. Entries that are destroyed or already sent are dropped on the
// way, and those still being decoded stay for a later call.
void Texture::SendOnePrefetched() {
    if (!FrameLoop::CanStepAhead())
        return;
    auto& textures = Global<PrefetchedTextures>().textures;
    for (auto next = textures.begin(); next != textures.end();) {
        const auto texture = std::static_pointer_cast<const Texture>(next->lock());
        if (texture && !texture->IsSent() && !texture->IsPrefetched()) {
            ++next;
            continue;
        }
        // Taken out before it is sent, so that a file that fails to decode is not tried again in
        // each frame.
        next = textures.erase(next);
        if (texture && !texture->IsSent()) {
            texture->Send();
            FrameLoop::TakeStepAhead();
            return;
        }
    }
}

// A decoding under way is not waited for. The worker finishes it, and the result goes with the
// last reference to it.
void Texture::ForgetPrefetched() {
    for (const auto& object : std::exchange(Global<PrefetchedTextures>().textures, {}))
        if (const auto texture = std::static_pointer_cast<const Texture>(object.lock()))
            texture->prefetched = {};
}

Picture Texture::ReadBack() const {
    const GpuObject framebuffer(GpuObject::Kind::Framebuffer);
    // Only the read binding changes, so drawing under way keeps its target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.Name(), 0);
    Picture picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.texels.data());
    return picture;
}

// Waiting for zero seconds merely asks, and does not hold up the caller.
bool Texture::IsPrefetched() const {
    return prefetched.valid() && prefetched.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Waits for the worker if it is still decoding, and raises the error it met, if any.
std::vector<std::uint8_t> Texture::Decoded() const {
    return prefetched.valid() ? OfItsSize(prefetched.get()) : OfItsSize(DecodeFile(file, format));
}

// A `Rgba` texture of 64 by 32 needs 8192 bytes. The result refers to the argument, so for a
// temporary it may be used only within the same expression.
const std::vector<std::uint8_t>& Texture::OfItsSize(const std::vector<std::uint8_t>& texels) const {
    if (texels.size() != Bounds().Area() * BytesPerTexel())
        throw ContentError(file.string() + ": its size has changed since it was loaded");
    return texels;
}

size_t Texture::BytesPerTexel() const {
    return BytesPerTexelOf(format);
}

// The intersection equals the area only if no part of it sticks out. An area of 4 by 2 in `Rg`
// needs 16 bytes.
void Texture::CheckFits(const PixelRect& area, size_t rowBytes) const {
    if (area.Intersection(Bounds()) != area || rowBytes != area.Area() * BytesPerTexel())
        throw ArgumentError("The texels do not fit the area, or the area the texture.");
}

void Texture::Write(const PixelRect& area, std::span<const std::uint8_t> rows) {
    if (area.IsEmpty())
        return;
    CheckFits(area, rows.size());
    // Must come before the file is forgotten, since the texels around the area may have to be
    // decoded from it. From then on `bytes` is the only full copy in memory, and `Bind` keeps it.
    RestoreBytes();
    file.clear();
    const size_t rowSize = area.width * BytesPerTexel();
    for (int row = 0; row < area.height; ++row)
        std::memcpy(&bytes[OffsetOf(area.x, area.y + row)], &rows[row * rowSize], rowSize);
    // Asked before `unsent` grows, as `IsSent` is false afterwards. A texture that is not on the
    // device needs no entry, because its first `Bind` sends everything.
    if (IsSent())
        Global<WrittenTextures>().textures.push_back(this);
    unsent = Union(unsent, area);
}

void Texture::Patch(const PixelRect& area, std::vector<std::uint8_t> rows) {
    if (area.IsEmpty())
        return;
    CheckFits(area, rows.size());
    if (IsSent())
        Global<WrittenTextures>().textures.push_back(this);
    // The order is kept, so where two patches overlap the later one wins.
    patches.push_back({area, std::move(rows)});
}

void Texture::SendWritten() {
    // Kept, not swapped out, so that the next write costs no allocation.
    auto& textures = Global<WrittenTextures>().textures;
    for (const Texture* texture : textures)
        texture->Send();
    textures.clear();
}

void Texture::Replace(const Picture& picture) {
    if (picture.texels.empty())
        throw ArgumentError("A texture needs at least one texel.");
    width = picture.width;
    height = picture.height;
    format = TextureFormat::Rgba;
    bytes = BytesOf(picture);
    file.clear();
    patches.clear();
    // Storage on the device has a fixed size and format, so the next `Bind` has to make a new
    // texture, which also marks all texels as unsent.
    gpu = {};
    externalName = 0;
}

// A driver's texture goes before everything else, and what is pending then stays pending.
// Otherwise new storage comes first, then the full texels, the patches and the mipmaps. The marks
// are cleared last, so that a file that fails to decode leaves the texture unsent.
void Texture::Bind() const {
    if (externalName != 0) {
        glBindTexture(GL_TEXTURE_2D, externalName);
        return;
    }
    if (!gpu)
        Allocate();
    glBindTexture(GL_TEXTURE_2D, gpu.Name());
    if (unsent.IsEmpty() && patches.empty()) {
        prefetched = {};
        return;
    }

    // An alignment of 1 is needed for rows such as three `Red` texels, which the default of 4
    // would take to be padded. The row length is the distance between rows in texels, and goes
    // back to 0 so that other uploads are not skewed.
    const auto sendArea = [this](const PixelRect& area, const std::uint8_t* rows, int rowLength) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GlFormatOf(format).unsized,
                        GL_UNSIGNED_BYTE, rows);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    };
    // Cuts the unsent area out of the full texels. In a `Rgba` texture 100 wide, the area {10, 5,
    // 20, 8} starts at byte 2040, and each row begins 100 texels after the last.
    const auto send = [&](const std::vector<std::uint8_t>& texels) {
        sendArea(unsent, texels.data() + OffsetOf(unsent.x, unsent.y), width);
    };
    // Decided before `RestoreBytes` below can fill `bytes`, so that zeros made only for sending
    // are let go again, while texels that exist nowhere else are kept.
    const bool isBacked = bytes.empty() || !file.empty();
    if (!unsent.IsEmpty()) {
        if (bytes.empty() && file.empty() && unsent == Bounds() && !sampling.mipmaps) {
            ClearOnDevice();
        } else if (bytes.empty() && !file.empty()) {
            // Taken straight from the future, which spares the copy that `Decoded` would return.
            if (prefetched.valid())
                send(OfItsSize(prefetched.get()));
            else
                send(OfItsSize(DecodeFile(file, format)));
        } else {
            RestoreBytes();
            send(bytes);
        }
    }
    // After the full texels, which would otherwise overwrite them. The rows are freed once sent.
    for (const Patched& patch : std::exchange(patches, {}))
        sendArea(patch.area, patch.rows.data(), patch.area.width);
    if (sampling.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    unsent = {};
    prefetched = {};
    if (isBacked)
        std::exchange(bytes, {});
}

void Texture::Allocate() const {
    gpu = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, gpu.Name());
    // A size of 256 by 100 gives 8 + 1 = 9 levels, from 256 down to 1.
    const int levels = sampling.mipmaps ? static_cast<int>(std::log2(std::max(width, height))) + 1 : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GlFormatOf(format).sized, width, height);

    const GLint filter = sampling.filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Blending two levels would double the cost of a read in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // New storage has undefined contents, so every texel counts as unsent, whatever area was
    // marked before.
    unsent = Bounds();
}

void Texture::ClearOnDevice() const {
    // This may come in the middle of drawing into another target, which must not notice.
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
    std::array<GLboolean, 4> writes{};
    glGetBooleanv(GL_COLOR_WRITEMASK, writes.data());

    const GpuObject framebuffer(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.Name(), 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    constexpr std::array<GLfloat, 4> zeros{};
    // Unlike `glClear`, this leaves the context's clear colour as it was, so there is none to
    // restore.
    glClearBufferfv(GL_COLOR, 0, zeros.data());

    glColorMask(writes[0], writes[1], writes[2], writes[3]);
    if (isScissored)
        glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

// Afterwards `bytes` has the texture's full size: as it was, decoded from the file, or zeros where
// there is neither. A 2 by 2 `Red` texture without both gets four zeros.
void Texture::RestoreBytes() const {
    if (bytes.empty() && !file.empty())
        bytes = Decoded();
    bytes.resize(Bounds().Area() * BytesPerTexel());
}

} // namespace brisklane::engine
