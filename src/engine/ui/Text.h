#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace brisklane::engine {

/// A UTF-8 label, sharp at any size. It does not take the pointer unless it is told to.
class Text final : public Graphic, public ILayoutSource {
public:
    Text() { SetRaycastTarget(false); }
    static void Describe(TypeBuilder<Text>& type);

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }
    [[nodiscard]] float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    void SetAlignment(Alignment value) { alignment = value; }
    void SetWrap(bool value) { wrap = value; }

    /// For input fields: shifts the text so that the caret before that byte stays within the rectangle.
    void SetCaret(std::optional<size_t> byte, bool isLit = true);
    /// The place for a caret that is nearest to a point of the object's space.
    [[nodiscard]] size_t ByteAt(Vector2 point) const;

    void Paint(Painter& painter, const Rect& rect) const override;
    [[nodiscard]] LayoutSize Measure(int axis) const override;

private:
    /// The lines, with all that they depend on.
    struct Typesetting {
        std::string text;
        float fontSize = 0;
        Vector2 room;

        TextLayout layout;
        float fittedSize = 0;
    };

    const Typesetting& Typeset(Typesetting& cached, Vector2 room) const;
    [[nodiscard]] const Typesetting& TypesetIn(const Rect& rect) const;
    [[nodiscard]] TextBlock BlockIn(const Rect& rect) const;

    std::string text;
    mutable std::shared_ptr<Font> font;
    float fontSize = 36;
    /// Thickens each stroke on both sides by that share of the font size.
    float weight = 0;
    float lineSpacing = TextBlock::UsualLineSpacing;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    bool shrinkToFit = false;

    std::optional<size_t> caret;
    bool isCaretLit = false;
    mutable Typesetting shown;
    mutable Typesetting unbounded;
};

} // namespace brisklane::engine
