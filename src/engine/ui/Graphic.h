#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace brisklane::engine {

/// A component that changes how its object and everything below it is painted.
class IPaintModifier {
public:
    virtual ~IPaintModifier() = default;
    virtual void Modify(Painter& painter, const Rect& rect) const = 0;
};

/// Something painted in its object's rectangle: over its parent and earlier siblings, under its children.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    [[nodiscard]] float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Whether it takes the pointer, however transparent it is.
    [[nodiscard]] bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// Whether its alpha also counts for all that is below its object.
    [[nodiscard]] bool FadesChildren() const { return fadesChildren; }

    /// Called once for each coat, and not at all while the graphic is transparent.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

protected:
    /// The colour, running into the shade towards the bottom.
    [[nodiscard]] CornerColors Colors() const { return {color * shade, color * shade, color, color}; }

private:
    Color color = Color::White();
    Color shade = Color::White();
    bool raycastTarget = true;
    bool fadesChildren = false;
};

/// Takes the pointer and paints nothing.
class HitArea final : public Graphic {
public:
    static void Describe(TypeBuilder<HitArea>& type) { type.Base<Graphic>(); }
    void Paint(Painter& /*painter*/, const Rect& /*rect*/) const override {}
};

/// The side from which an image fills.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A picture, or without one a rectangle that may have round corners.
class Image : public Graphic, public ILayoutSource {
public:
    static void Describe(TypeBuilder<Image>& type);

    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    /// Makes the rectangle as large as the picture.
    void SetNativeSize();

    [[nodiscard]] float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    void SetCornerRadius(float value) { cornerRadius = value; }

    void Paint(Painter& painter, const Rect& rect) const override;
    [[nodiscard]] LayoutSize Measure(int axis) const override;

private:
    [[nodiscard]] Vector2 NativeSize() const;
    [[nodiscard]] Rect FilledPart(Rect rect) const;
    void PaintSliced(Painter& painter, const Rect& rect) const;

    std::shared_ptr<Texture> texture;
    bool preserveAspect = false;
    /// The picture's margins, in its pixels, that keep their size.
    Insets slices;
    float cornerRadius = 0;
    float rim = 0;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
};

/// A part of any texture, stretched over the rectangle. Without a texture it paints nothing.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    void SetUvRect(const Rect& value) { uvRect = value; }

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

/// A coat under the object's graphic. Several are painted in the order of the components.
class GraphicEffect : public Component {
public:
    Color color{0, 0, 0, 0.5f};
    Vector2 distance{1, -1};

    static void Describe(TypeBuilder<GraphicEffect>& type);
    [[nodiscard]] virtual Coat GetCoat() const = 0;
};

class Shadow final : public GraphicEffect {
public:
    float softness = 0;
    float spread = 0;

    static void Describe(TypeBuilder<Shadow>& type);
    [[nodiscard]] Coat GetCoat() const override { return {distance, spread, softness, color}; }
};

/// A line all around a text or a shape, as wide as the larger part of `distance`.
class Outline final : public GraphicEffect {
public:
    static void Describe(TypeBuilder<Outline>& type) { type.Base<GraphicEffect>(); }
    [[nodiscard]] Coat GetCoat() const override {
        return {.spread = std::max(std::abs(distance.x), std::abs(distance.y)), .color = color};
    }
};

} // namespace brisklane::engine
