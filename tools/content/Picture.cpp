/*
 * Moves pictures between a Picture and encoded bytes by way of SDL surfaces. RenderSvg pipes the
 * SVG text through rsvg-convert, decodes the PNG that comes back and then spreads colours into the
 * transparent pixels. Both encoders share one template and differ just in the save call they pass.
 * SDL surfaces that come back null turn into a ContentError in Checked.
 */
#include "tools/content/Picture.h"

#include "tools/content/ContentError.h"
#include "tools/content/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>

namespace brisklane::tools {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface) {
    if (!surface)
        throw ContentError(fmt::format("cannot handle the picture: {}", SDL_GetError()));
    return {surface, &SDL_FreeSurface};
}

/// The codec's own start-up is not safe on several threads at once.
void StartCodec() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
}

// A breadth-first flood that starts from the visible pixels together, so a transparent pixel is
// reached first from a nearest one, counted in horizontal and vertical steps. A fully transparent
// picture leaves the queue empty and stays unchanged.
void BleedColors(Picture& picture) {
    std::vector<glm::ivec2> queue;
    std::vector<bool> colored(picture.pixels.size());
    const auto visit = [&](glm::ivec2 at) {
        colored[at.y * picture.width + at.x] = true;
        queue.push_back(at);
    };
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y).a != 0)
                visit({x, y});

    // The queue grows inside this loop, hence the index and the copied element: push_back may move
    // the storage.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        const auto from = queue[index];
        for (const auto& step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            const auto to = from + step;
            if (to.x < 0 || to.y < 0 || to.x >= picture.width || to.y >= picture.height ||
                colored[to.y * picture.width + to.x])
                continue;
            // Alpha stays 0, so the picture looks the same until it is filtered.
            picture.At(to.x, to.y) = {glm::u8vec3(picture.At(from.x, from.y)), 0};
            visit(to);
        }
    }
}

} // namespace

Picture RenderSvg(std::string_view svg) {
    auto picture = DecodePng(RunProgram({"rsvg-convert", "--format=png"}, svg));
    BleedColors(picture);
    return picture;
}

template <class Save>
static std::string Encode(const Picture& picture, Save save) {
    StartCodec();
    // The surface borrows the pixels instead of copying them, so the picture must outlive it.
    const auto surface =
        Checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(picture.pixels.data()), picture.width,
                                                   picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    // Twice the raw size is more than any picture needs, even one that does not compress.
    std::string bytes(picture.pixels.size() * 8 + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (save(surface.get(), stream.get()) != 0)
        throw ContentError(fmt::format("cannot encode the picture: {}", SDL_GetError()));
    // The stream position after saving is the encoded length; the rest of the buffer is cut off.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

std::string EncodePng(const Picture& picture) {
    return Encode(picture, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Picture& picture) {
    constexpr int Quality = 92;
    return Encode(picture,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, Quality); });
}

Picture DecodePng(std::string_view bytes) {
    StartCodec();
    // The argument 1 makes SDL_image close the stream, even when loading fails.
    const auto loaded =
        Checked(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    const auto surface = Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Picture picture(surface->w, surface->h);
    // Rows are copied singly because a surface's pitch may exceed width * 4 bytes.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(static_cast<void*>(&picture.At(0, y)),
                    static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    picture.width * sizeof(glm::u8vec4));
    return picture;
}

} // namespace brisklane::tools
