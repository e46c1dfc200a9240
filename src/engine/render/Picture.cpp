#include "engine/render/Picture.h"

#include "base/Errors.h"

#include <SDL_image.h>
// After the standard headers that it needs but does not include.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <memory>

namespace brisklane::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int MaxSide = 8192;

/// The codecs' own start-up, which each load and save would otherwise do, is not safe on several threads at once.
void StartCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::byte* RowFromBottom(SDL_Surface& surface, int y) {
    return static_cast<std::byte*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

/// Whether the chunks run on to the closing one. The codec stops reading once it has the pixels, so without this a file
/// cut off after them would pass for whole.
bool ReachesPngEnd(std::string_view bytes) {
    constexpr size_t SignatureBytes = 8;
    constexpr size_t FrameBytes = 12; // length, type and checksum
    const auto byteAt = [&](size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])); };
    for (size_t at = SignatureBytes; bytes.size() - at >= FrameBytes;) {
        const std::uint32_t length = byteAt(at) << 24 | byteAt(at + 1) << 16 | byteAt(at + 2) << 8 | byteAt(at + 3);
        if (bytes.substr(at + 4, 4) == "IEND")
            return true;
        if (length > bytes.size() - at - FrameBytes)
            return false;
        at += FrameBytes + length;
    }
    return false;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void FailJpeg(j_common_ptr codec) {
    auto& errors = *reinterpret_cast<JpegErrors*>(codec->err);
    errors.manager.format_message(codec, errors.message);
    std::longjmp(errors.failed, 1);
}

/// A warning is what the codec gives for damaged or missing data, whose part of the picture it then makes up.
void WarnJpeg(j_common_ptr codec, int level) {
    if (level < 0)
        FailJpeg(codec);
}

/// Fills `picture`, which lives outside this frame, since the codec's errors jump back into it past everything made
/// here. Gives what is wrong, or null.
const char* ReadJpeg(std::string_view bytes, jpeg_decompress_struct& codec, JpegErrors& errors, Picture& picture) {
    if (setjmp(errors.failed) != 0)
        return errors.message;
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&codec, TRUE);
    if (std::max(codec.image_width, codec.image_height) > static_cast<JDIMENSION>(MaxSide))
        return "the picture is too large";
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    picture = Picture(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    while (codec.output_scanline < codec.output_height) {
        auto* row =
            reinterpret_cast<JSAMPROW>(&picture.At(0, picture.height - 1 - static_cast<int>(codec.output_scanline)));
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    return nullptr;
}

/// Only a picture decoded whole: what libjpeg warns of is a fault.
Picture DecodeJpeg(std::string_view bytes) {
    JpegErrors errors{};
    jpeg_decompress_struct codec{};
    codec.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &FailJpeg;
    errors.manager.emit_message = &WarnJpeg;
    Picture picture;
    const char* volatile fault = "the codec cannot start";
    if (setjmp(errors.failed) == 0) {
        jpeg_create_decompress(&codec);
        fault = ReadJpeg(bytes, codec, errors, picture);
    }
    jpeg_destroy_decompress(&codec);
    if (fault)
        throw FormatError(fmt::format("the picture cannot be decoded: {}", fault));
    return picture;
}

template <class Save>
std::string Encode(const Picture& picture, Save save) {
    StartCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || picture.texels.empty())
        throw ArgumentError("A picture of that size cannot be encoded.");
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(RowFromBottom(*surface, y), &picture.texels[static_cast<size_t>(y) * picture.width],
                    picture.width * sizeof(Texel));

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (save(surface.get(), &sink) != 0)
        throw IoError(std::string("The picture cannot be encoded: ") + IMG_GetError());
    return bytes;
}

} // namespace

Texel Texel::From(Color color) {
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

PixelRect PixelRect::Covering(const Rect& rect) {
    const Vector2Int least = glm::floor(rect.Min());
    const Vector2Int most = glm::ceil(rect.Max());
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const PixelRect common{left, bottom, std::min(x + width, other.x + other.width) - left,
                           std::min(y + height, other.y + other.height) - bottom};
    return common.IsEmpty() ? PixelRect() : common;
}

Picture::Picture(int width, int height, Texel fill)
    : width(width), height(height), texels(PixelRect{0, 0, width, height}.Area(), fill) {}

Picture Picture::Decode(std::string_view bytes) {
    // Pictures also come from the network, so the library's other decoders stay out of reach, and a picture that
    // decodes only in part is refused.
    if (bytes.starts_with("\xff\xd8"))
        return DecodeJpeg(bytes);
    if (!bytes.starts_with("\x89PNG"))
        throw FormatError("it is neither a PNG nor a JPEG picture");
    if (!ReachesPngEnd(bytes))
        throw FormatError("the picture is cut short");
    StartCodecs();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(IMG_LoadPNG_RW(source.get()), SDL_FreeSurface);
    if (surface && std::max(surface->w, surface->h) > MaxSide)
        throw FormatError("the picture is too large");
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw FormatError(std::string("the picture cannot be decoded: ") + IMG_GetError());

    Picture picture(surface->w, surface->h);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&picture.At(0, y), RowFromBottom(*surface, y), picture.width * sizeof(Texel));
    return picture;
}

std::string Picture::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Picture::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

} // namespace brisklane::engine
