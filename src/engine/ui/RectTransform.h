#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace brisklane::engine {

/// Two points of the parent's rectangle, as shares of its size from the bottom left.
struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};

    static Anchors At(Vector2 point) { return {point, point}; }
    static Anchors Fill() { return {Vector2(0), Vector2(1)}; }
    static void Describe(TypeBuilder<Anchors>& type);
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    static void Describe(TypeBuilder<Insets>& type);

    [[nodiscard]] Vector2 Total() const { return {left + right, bottom + top}; }
    [[nodiscard]] Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - bottom - top};
    }
};

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// (0, 0) for the bottom left, up to (1, 1) for the top right.
[[nodiscard]] inline Vector2 ToShares(Alignment alignment) {
    return Vector2(static_cast<int>(alignment) % 3, static_cast<int>(alignment) / 3) * 0.5f;
}

/// Gives its object a rectangle, tied to the parent's by anchors, and keeps the transform at the rectangle's pivot.
/// Moving the transform directly works too: the anchored position follows. An object without one shares its parent's
/// rectangle.
class RectTransform final : public Component {
public:
    /// Raised by the layout pass in which the size is first seen to differ.
    Event<> OnSizeChanged;

    static void Describe(TypeBuilder<RectTransform>& type);
    /// The object's rectangle transform. One that has to be added fills the parent.
    static RectTransform& Of(SceneObject& object);

    [[nodiscard]] Vector2 AnchorMin() const { return anchors.min; }
    [[nodiscard]] Vector2 AnchorMax() const { return anchors.max; }
    void SetAnchors(Anchors value);
    void SetAnchorMin(Vector2 value) { SetAnchors({value, anchors.max}); }
    void SetAnchorMax(Vector2 value) { SetAnchors({anchors.min, value}); }

    [[nodiscard]] Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);

    /// The pivot's offset from the matching point between the anchors.
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    /// How much larger it is than the space between the anchors.
    [[nodiscard]] Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { sizeDelta = value; }
    /// Puts the bottom left and top right corners at these offsets from their anchors.
    void SetOffsets(Vector2 min, Vector2 max);

    [[nodiscard]] Vector2 Size() const { return LocalRect().Size(); }
    /// These keep the anchors. Axis 0 is the width.
    void SetSize(Vector2 size);
    void SetSize(int axis, float size);

    /// In the object's own space, whose origin is the pivot.
    [[nodiscard]] Rect LocalRect() const { return RectWithin(ParentRect()); }
    [[nodiscard]] Rect RectWithin(const Rect& parentRect) const;
    [[nodiscard]] Rect ParentRect() const;

    /// For the layout pass: moves the transform to where it belongs, and returns the local rectangle.
    Rect Place(const Rect& parentRect);

private:
    void OnCreate() override { Place(ParentRect()); }

    [[nodiscard]] Vector2 AnchorPoint(const Rect& parentRect) const;
    [[nodiscard]] bool WasMovedDirectly() const;
    void MoveTo(Vector2 newAnchoredPosition, const Rect& parentRect);

    Anchors anchors;
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;

    std::optional<Vector2> placedAt;
    Vector2 placedSize;
};

/// The rectangle of any object of the UI, in its own space.
[[nodiscard]] Rect LocalRectOf(const Transform& transform);

} // namespace brisklane::engine
