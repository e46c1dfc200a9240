/*
 * Reads a font through FreeType and turns its glyphs into distance fields, packed into atlas
 * textures. `GetGlyph` and `Prepare` look a character up by the font's index, and on a miss
 * `Render` draws it and has `Allocate` find its place. Glyphs and atlases are kept as long as the
 * font, and since each atlas is allocated on its own, the pointers in the glyphs hold while the
 * list grows.
 */
#include "engine/ui/Font.h"

#include "base/Files.h"
#include "engine/resources/Resources.h"
#include "engine/ui/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace brisklane::engine {
namespace {

constexpr int TexelsPerEm = 64;
// Comes to 12 texels on each side, just as far as the field reaches, so that it can run out inside
// the picture.
constexpr int Margin = static_cast<int>(Font::FieldRange * TexelsPerEm);
constexpr int AtlasSize = 1024;

} // namespace

// FreeType reads from `bytes` without copying them, so they must stay unchanged as long as
// `handle` is in use. Closing the library also frees the face.
struct Font::Face {
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;

    ~Face() { FT_Done_FreeType(library); }

    [[nodiscard]] float ToEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }
};

Font::Font(std::string fileBytes) : face(std::make_unique<Face>()) {
    face->bytes = std::move(fileBytes);
    // FreeType returns 0 for success, so the first failing step ends the chain. The last step
    // leaves an unscaled 'H' in the glyph slot, whose height above the baseline becomes the cap
    // height: 700 of 1000 units give 0.7.
    if (FT_Init_FreeType(&face->library) ||
        FT_New_Memory_Face(face->library, reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           static_cast<FT_Long>(face->bytes.size()), 0, &face->handle) ||
        !FT_IS_SCALABLE(face->handle) || FT_Set_Pixel_Sizes(face->handle, 0, TexelsPerEm) ||
        FT_Load_Char(face->handle, 'H', FT_LOAD_NO_SCALE))
        throw FormatError("this is not a scalable font");
    capHeight = face->ToEms(face->handle->glyph->metrics.horiBearingY);
}

Font::~Font() = default;

void Font::Describe(TypeBuilder<Font>& type) {
    type.Attribute(AssetLoader{{".ttf", ".otf"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
                                   return std::make_shared<Font>(ReadFile(file).value_or(""));
                               }});
}

std::shared_ptr<Font> Font::Default() {
    return Resources::Require<Font>("Fonts/Comfortaa-Bold");
}

const Glyph& Font::GetGlyph(char32_t character) {
    // Control characters, such as a line feed, are drawn as a space.
    const unsigned index = FT_Get_Char_Index(face->handle, character < ' ' ? ' ' : character);
    const auto found = glyphs.find(index);
    return found != glyphs.end() ? found->second : glyphs.emplace(index, Render(index)).first->second;
}

// With a count of 2 and three glyphs lacking, the first call renders two, the second renders the
// last, and both return true; the third returns false. A count of 0 only asks.
bool Font::Prepare(std::string_view characters, int count) {
    bool lacked = false;
    for (const char character : characters) {
        const unsigned index = FT_Get_Char_Index(face->handle, static_cast<unsigned char>(character));
        if (glyphs.contains(index))
            continue;
        lacked = true;
        if (count-- <= 0)
            break;
        glyphs.emplace(index, Render(index));
    }
    return lacked;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face->handle, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return face->ToEms(kerning.x);
}

Glyph Font::Render(unsigned index) {
    Glyph glyph{.index = index};
    if (FT_Load_Glyph(face->handle, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return glyph;
    const FT_GlyphSlotRec& slot = *face->handle->glyph;
    // The advance comes in 1/65536 pixels: 2097152 is 32 pixels, or 0.5 em. It is set before the
    // return for blanks, so that a space still moves the pen.
    glyph.advance = static_cast<float>(slot.linearHoriAdvance) / 65536 / TexelsPerEm;

    const auto rows = static_cast<int>(slot.bitmap.rows);
    const int width = static_cast<int>(slot.bitmap.width) + 2 * Margin;
    const int height = rows + 2 * Margin;
    if (rows == 0 || std::max(width, height) > AtlasSize)
        return glyph;
    std::vector<std::uint8_t> field(static_cast<size_t>(width) * height);
    for (int row = 0; row < rows; ++row)
        std::copy_n(slot.bitmap.buffer + row * slot.bitmap.pitch, slot.bitmap.width,
                    &field[(Margin + rows - 1 - row) * width + Margin]);
    CoverageToDistanceField(field, width, Margin);

    const PixelRect place = Allocate(width, height);
    // `Allocate` may have added an atlas, so the last one is asked for only after it.
    atlases.back()->Patch(place, std::move(field));
    glyph.atlas = atlases.back().get();
    const auto scaled = [&](int x, int y, float unit) {
        return Rect{static_cast<float>(x) / unit, static_cast<float>(y) / unit, static_cast<float>(width) / unit,
                    static_cast<float>(height) / unit};
    };
    glyph.box = scaled(slot.bitmap_left - Margin, slot.bitmap_top - rows - Margin, TexelsPerEm);
    glyph.uv = scaled(place.x, place.y, AtlasSize);
    return glyph;
}

// Fills rows from left to right, each as high as its tallest picture. If 1000 texels of a row 40
// high are used, a picture 60 wide starts the next row at y 40. If the height does not suffice
// either, a new atlas begins; `Render` has turned away whatever would not fit an empty one.
PixelRect Font::Allocate(int width, int height) {
    if (shelf.width + width > AtlasSize)
        shelf = {.y = shelf.y + shelf.height};
    if (atlases.empty() || shelf.y + height > AtlasSize) {
        atlases.push_back(std::make_unique<Texture>(AtlasSize, AtlasSize, TextureFormat::Red));
        shelf = {};
    }
    const PixelRect place{shelf.width, shelf.y, width, height};
    shelf.width += width;
    shelf.height = std::max(shelf.height, height);
    return place;
}

} // namespace brisklane::engine
