/*
 * Breaks text into lines measured in ems, then scales and aligns them in a rectangle for drawing,
 * carets and hit tests. Build walks the bytes once, but goes back to the last space when a word
 * overflows. TextBlock takes positions from LineStart throughout, so glyphs, carets and pointer
 * lookups share the same geometry. Characters and lines keep byte offsets, which lead from a place
 * in the text to a place on screen and back.
 */
#include "engine/ui/TextLayout.h"

#include "base/Utf8.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace brisklane::engine {

void TextLayout::Build(Font& font, std::string_view text, float maxWidth) {
    characters.clear();
    lines.assign(1, {});
    splitsAWord = false;
    std::optional<Line> upToLastSpace;
    const Glyph* previous = nullptr;

    const auto startLine = [&](size_t byte) {
        // Drops the characters beyond the finished line's count, which belong to a word about to
        // be read again. The line must therefore be rolled back before this is called.
        characters.resize(lines.back().firstCharacter + lines.back().characterCount);
        lines.push_back({.firstCharacter = characters.size(), .firstByte = byte, .endByte = byte});
        upToLastSpace.reset();
        previous = nullptr;
        return byte;
    };

    for (size_t byte = 0; byte < text.size();) {
        const size_t start = byte;
        const char32_t character = DecodeUtf8(text, byte);
        if (character == '\n') {
            startLine(byte);
            continue;
        }
        Line& line = lines.back();
        const Glyph& glyph = font.GetGlyph(character);
        const float x = line.width + (previous ? font.Kerning(*previous, glyph) : 0);
        // Saved before the space is added, so a break here leaves it out of the width.
        if (character == ' ')
            upToLastSpace = line;
        // A line takes at least one character however narrow the room is, or the loop would never
        // advance.
        if (x + glyph.advance > maxWidth && line.characterCount > 0) {
            splitsAWord |= !upToLastSpace;
            line = upToLastSpace.value_or(line);
            // In "ab cd" with room for four characters, 'd' overflows: the line returns to "ab",
            // ending at byte 2, and reading resumes at byte 3, past the space. `line` must not be
            // used afterwards, as adding a line can move the vector's contents.
            byte = startLine(line.endByte + (upToLastSpace ? 1 : 0));
            continue;
        }
        characters.push_back({&glyph, x, start});
        ++line.characterCount;
        line.endByte = byte;
        line.width = x + glyph.advance;
        previous = &glyph;
    }
}

float TextLayout::Width() const {
    return std::ranges::max(lines, {}, &Line::width).width;
}

void TextBlock::Paint(Painter& painter, const Font& font, const CornerColors& colors) const {
    for (size_t index = 0; index < layout.Lines().size(); ++index) {
        // LineStart lies halfway up the capitals, so the baseline is half their height lower.
        const Vector2 baseline = LineStart(index) - Vector2(0, font.CapHeight() * fontSize / 2);
        for (const auto& [glyph, x, byte] : layout.CharactersOf(layout.Lines()[index])) {
            if (!glyph->atlas)
                continue;
            const Vector2 corner = baseline + (glyph->box.Min() + Vector2(x, 0)) * fontSize;
            painter.DrawGlyph({corner.x, corner.y, glyph->box.width * fontSize, glyph->box.height * fontSize}, colors,
                              *glyph->atlas, glyph->uv, Font::FieldRange * fontSize);
        }
    }
}

Rect TextBlock::CaretRect(size_t byte, float width) const {
    size_t index = layout.Lines().size() - 1;
    // Ends at the latest at the first line, which starts at byte 0. A byte at which a line starts
    // belongs to that line, not to the end of the one before.
    while (layout.Lines()[index].firstByte > byte)
        --index;
    const TextLayout::Line& line = layout.Lines()[index];
    const auto characters = layout.CharactersOf(line);
    // Characters are stored in byte order, so a binary search works. Past the last one, the caret
    // stands at the line's width.
    const auto next = std::ranges::lower_bound(characters, byte, {}, &TextLayout::Character::byte);
    const Vector2 corner =
        LineStart(index) + Vector2(next == characters.end() ? line.width : next->x, -0.55f) * fontSize;
    return {corner.x, corner.y, width * fontSize, 1.1f * fontSize};
}

size_t TextBlock::ByteAt(Vector2 point) const {
    const float linesDown = std::round((LineStart(0).y - point.y) / (lineSpacing * fontSize));
    const auto index = static_cast<size_t>(Clamp(linesDown, 0.0f, static_cast<float>(layout.Lines().size() - 1)));
    const TextLayout::Line& line = layout.Lines()[index];
    for (const auto& [glyph, x, byte] : layout.CharactersOf(line))
        if (point.x < LineStart(index).x + (x + glyph->advance / 2) * fontSize)
            return byte;
    return line.endByte;
}

Vector2 TextBlock::LineStart(size_t index) const {
    const auto lineCount = static_cast<float>(layout.Lines().size());
    const Vector2 size = Vector2(layout.Lines()[index].width, lineCount * lineSpacing) * fontSize;
    // Counted from the bottom, as y points up. At size 20 and spacing 1.25, the middles of two
    // lines lie 37.5 and 12.5 above the bottom of the block.
    const float linesBelow = lineCount - static_cast<float>(index) - 0.5f;
    return rect.Min() + (rect.Size() - size) * alignment + Vector2(0, linesBelow * lineSpacing * fontSize);
}

} // namespace brisklane::engine
