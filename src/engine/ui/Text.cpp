/*
 * Typesets a label, fits it to its rectangle and draws it, with a caret if one is set. Typeset
 * rebuilds a cached layout when the text, font size or room differs: `shown` serves the actual
 * rectangle and `unbounded` the natural size. Paint and ByteAt both go through BlockIn, so a
 * pointer is matched to the text where it is drawn, including the shift for the caret.
 */
#include "engine/ui/Text.h"

namespace brisklane::engine {
namespace {

constexpr float Unbounded = 1e9f;
constexpr float SmallestFit = 0.3f;
constexpr float FitStep = 0.95f;
constexpr float CaretWidth = 0.07f;
/// Keeps rounding from breaking a line in a rectangle that was sized to hold it exactly.
constexpr float WidthTolerance = 0.01f;

} // namespace

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("weight", &Text::weight)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("shrinkToFit", &Text::shrinkToFit);
}

// An unlit caret still shifts the text, so blinking does not make it jump. No byte means no caret
// and no shift.
void Text::SetCaret(std::optional<size_t> byte, bool isLit) {
    caret = byte;
    isCaretLit = isLit;
}

size_t Text::ByteAt(Vector2 point) const {
    return BlockIn(LocalRectOf(GetTransform())).ByteAt(point);
}

void Text::Paint(Painter& painter, const Rect& rect) const {
    const TextBlock block = BlockIn(rect);
    // The stroke weight is added to the painter's own spread for the glyphs alone, and restored
    // before the caret is drawn.
    const float coatSpread = std::exchange(painter.coat.spread, painter.coat.spread + weight * block.fontSize);
    block.Paint(painter, *font, Colors());
    painter.coat.spread = coatSpread;
    if (caret && isCaretLit)
        painter.DrawShape(block.CaretRect(*caret, CaretWidth), Colors());
}

LayoutSize Text::Measure(int axis) const {
    if (axis == 0)
        return {.preferred = Typeset(unbounded, Vector2(Unbounded)).layout.Width() * fontSize};
    // The height depends on the wrapped lines, so the rectangle's width must be settled before
    // this axis is measured. Shrinking text is measured without limits, because its fitted size
    // itself depends on the height.
    const Typesetting& lines =
        shrinkToFit ? Typeset(unbounded, Vector2(Unbounded)) : TypesetIn(LocalRectOf(GetTransform()));
    return {.preferred = static_cast<float>(lines.layout.Lines().size()) * lineSpacing * fontSize};
}

const Text::Typesetting& Text::Typeset(Typesetting& cached, Vector2 room) const {
    // A fitted size above zero marks a cache that has been filled.
    if (font && cached.fittedSize > 0 && cached.fontSize == fontSize && cached.room == room && cached.text == text)
        return cached;
    if (!font)
        font = Font::Default();
    cached.text = text;
    cached.fontSize = fontSize;
    cached.room = room;
    // `size` refers to the cached field, so the last size tried is the one kept. The lower limit
    // prevents a division by zero.
    for (float& size = cached.fittedSize = std::max(fontSize, 0.01f);; size *= FitStep) {
        // The layout works in ems: room for 180 units at size 36 is 5 ems.
        cached.layout.Build(*font, text, wrap ? room.x / size + WidthTolerance : Unbounded);
        const bool fits = !cached.layout.SplitsAWord() && (cached.layout.Width() - WidthTolerance) * size <= room.x &&
                          static_cast<float>(cached.layout.Lines().size()) * lineSpacing * size <= room.y;
        // Shrinking ends even if nothing fits: from 36, at the first size below 36 * 0.3 + 0.01 =
        // 10.81.
        if (fits || !shrinkToFit || size < std::abs(fontSize) * SmallestFit + 0.01f)
            return cached;
    }
}

const Text::Typesetting& Text::TypesetIn(const Rect& rect) const {
    // Dimensions that cannot affect the result are left unbounded, so changing them does not
    // rebuild the layout.
    return Typeset(shown, {wrap || shrinkToFit ? rect.width : Unbounded, shrinkToFit ? rect.height : Unbounded});
}

TextBlock Text::BlockIn(const Rect& rect) const {
    const Typesetting& typesetting = TypesetIn(rect);
    TextBlock block{typesetting.layout, rect, ToShares(alignment), typesetting.fittedSize, lineSpacing};
    if (caret) {
        const Rect place = block.CaretRect(*caret, CaretWidth);
        // A caret ending at 210 in a rectangle ending at 200 moves the text left by 10. One below
        // the bottom edge moves it up likewise.
        block.rect.x -= std::max(place.Max().x - rect.Max().x, 0.0f);
        block.rect.y += std::max(rect.y - place.y, 0.0f);
    }
    return block;
}

} // namespace brisklane::engine
