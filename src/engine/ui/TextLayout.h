#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"

#include <span>
#include <string_view>
#include <vector>

namespace brisklane::engine {

/// A UTF-8 text broken into lines. All lengths are in ems, so one layout serves any size.
class TextLayout {
public:
    struct Character {
        const Glyph* glyph;
        /// The pen's distance from the start of the line.
        float x;
        /// Where the character starts in the text.
        size_t byte;
    };

    struct Line {
        size_t firstCharacter = 0;
        size_t characterCount = 0;
        size_t firstByte = 0;
        size_t endByte = 0;
        /// Without the space at which the line was broken.
        float width = 0;
    };

    /// Breaks at line feeds, then at spaces, then anywhere, so that no line is wider than `maxWidth`.
    void Build(Font& font, std::string_view text, float maxWidth);

    /// There is always at least one.
    [[nodiscard]] std::span<const Line> Lines() const { return lines; }
    [[nodiscard]] std::span<const Character> CharactersOf(const Line& line) const {
        return std::span(characters).subspan(line.firstCharacter, line.characterCount);
    }
    [[nodiscard]] float Width() const;
    [[nodiscard]] bool SplitsAWord() const { return splitsAWord; }

private:
    std::vector<Character> characters;
    std::vector<Line> lines;
    bool splitsAWord = false;
};

/// A layout at a size, aligned in a rectangle. It lives no longer than the call that makes it.
struct TextBlock {
    static constexpr float UsualLineSpacing = 1.25f;

    const TextLayout& layout;
    Rect rect;
    /// From (0, 0) for the bottom left to (1, 1).
    Vector2 alignment;
    float fontSize;
    float lineSpacing;

    void Paint(Painter& painter, const Font& font, const CornerColors& colors) const;
    /// The caret before that byte of the text; its width is in ems.
    [[nodiscard]] Rect CaretRect(size_t byte, float width) const;
    [[nodiscard]] size_t ByteAt(Vector2 point) const;
    /// Where the line starts, halfway up its capitals.
    [[nodiscard]] Vector2 LineStart(size_t index) const;
};

} // namespace brisklane::engine
