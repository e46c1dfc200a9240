#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

namespace brisklane::engine {

/// Lengths are in ems.
struct Glyph {
    unsigned index = 0;
    float advance = 0;
    /// The picture, with its margin, from the pen on the baseline.
    Rect box;
    Rect uv;
    /// Null for a blank.
    const Texture* atlas = nullptr;
};

/// A ".ttf" or ".otf" file. Each glyph is rendered at its first use into a distance field, which serves every size.
class Font final : public Asset {
public:
    /// How far from its edge a glyph's field reaches, in ems. An outline or a soft shadow can be no wider.
    static constexpr float FieldRange = 12.0f / 64;

    /// Raises `FormatError` for bytes that are no scalable font.
    explicit Font(std::string fileBytes);
    ~Font() override;
    static void Describe(TypeBuilder<Font>& type);

    [[nodiscard]] static std::shared_ptr<Font> Default();

    /// The reference stays valid. A character that the font lacks gives its replacement box.
    [[nodiscard]] const Glyph& GetGlyph(char32_t character);
    /// Renders the glyphs of at most `count` of those ASCII characters that have none yet, ahead of their first use.
    /// Whether any had none.
    bool Prepare(std::string_view characters, int count);
    [[nodiscard]] float Kerning(const Glyph& left, const Glyph& right) const;
    [[nodiscard]] float CapHeight() const { return capHeight; }

private:
    struct Face;

    Glyph Render(unsigned index);
    PixelRect Allocate(int width, int height);

    std::unique_ptr<Face> face;
    float capHeight = 0;
    /// By the font's own index, so that all missing characters share one.
    std::unordered_map<unsigned, Glyph> glyphs;
    std::vector<std::unique_ptr<Texture>> atlases;
    /// The used part of the row that is being filled.
    PixelRect shelf;
};

} // namespace brisklane::engine
