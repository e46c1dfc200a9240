#pragma once

#include "engine/ui/PaintedGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace brisklane::engine {

/// Text in the world, in its object's xy plane and aligned on its origin. It needs no canvas.
class TextMesh : public Drawable {
public:
    std::string text;
    Color color = Color::White();
    /// In the object's units.
    float fontSize = 1;
    Alignment alignment = Alignment::Center;

    static void Describe(TypeBuilder<TextMesh>& type);

protected:
    [[nodiscard]] virtual Rect Box() const { return {}; }

private:
    void Submit(RenderPass& pass) override;

    std::shared_ptr<Font> font;
    std::shared_ptr<Material> material;
    TextLayout layout;
    Painter painter;
    PaintedGeometry geometry;
};

/// Text in the world that wraps in, and is aligned in, a box around its origin.
class AdvancedText final : public TextMesh {
public:
    Vector2 size{10, 2};

    static void Describe(TypeBuilder<AdvancedText>& type);

private:
    [[nodiscard]] Rect Box() const override { return {-size.x / 2, -size.y / 2, size.x, size.y}; }
};

} // namespace brisklane::engine
