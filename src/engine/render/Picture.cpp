#include "engine/render/Picture.h"

#include "base/Errors.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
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
    // Pictures also come from the network, so the library's other decoders stay out of reach.
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !bytes.starts_with("\xff\xd8"))
        throw FormatError("it is neither a PNG nor a JPEG picture");
    StartCodecs();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(isPng ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()), SDL_FreeSurface);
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
