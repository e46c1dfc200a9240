#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PaintedGeometry.h"

namespace brisklane::engine {

/// The root of a UI. It covers the screen, and each frame lays out and paints what is below it. With a camera it stands
/// in front of that camera, and is drawn among its transparent objects by sorting order; without one it is an overlay,
/// whose world is the screen in pixels. A canvas inside another is on its own, but for its ancestors' transparency.
class Canvas final : public Drawable {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The enabled canvases: the cameras' and then the overlays, each by sorting order.
    [[nodiscard]] static const std::vector<Canvas*>& BackToFront();
    /// The nearest one at or above the object. Raises `InvalidOperationError` when there is none.
    [[nodiscard]] static Canvas& Of(const Transform& transform);

    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Pixels for each unit.
    [[nodiscard]] float ScaleFactor() const;
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] Vector3 ScreenToWorld(Vector2 screenPoint) const;
    [[nodiscard]] Vector2 WorldToScreen(Vector3 worldPoint) const;

    /// Paints all below it as it stands; the renderer does so for each drawn frame.
    const Painter& Paint();

private:
    class Registry;

    void OnEnable() override;
    void OnDisable() override;
    void Submit(RenderPass& pass) override;
    [[nodiscard]] bool IsOverlay() const override { return !camera; }

    void FitToScreen();
    void PaintTree(const Transform& transform, const Matrix4& toCanvas, Rect rect);

    Handle<Camera> camera;
    float planeDistance = 10;
    int sortingOrder = 0;

    Painter painter;
    PaintedGeometry geometry;
};

enum class CanvasScaleMode {
    Fit, ///< As large as shows all of the reference resolution.
    MatchWidth,
    MatchHeight,
    Constant, ///< `scaleFactor` pixels for each unit.
};

/// Sets the size of a canvas's unit. Without one a unit is a pixel.
class CanvasScaler final : public Component {
public:
    CanvasScaleMode mode = CanvasScaleMode::Fit;
    Vector2 referenceResolution{1080, 1920};
    float scaleFactor = 1;

    static void Describe(TypeBuilder<CanvasScaler>& type);
    [[nodiscard]] float ScaleFor(Vector2 screenSize) const;
};

/// Fades, disables or makes untouchable its object and all below it.
class CanvasGroup final : public Component, public IPaintModifier {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    [[nodiscard]] bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    void Modify(Painter& painter, const Rect& /*rect*/) const override { painter.state.tint.a *= Clamp01(alpha); }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Hides, from the eye and from the pointer, whatever of its object and those below it lies outside its rectangle.
class RectMask final : public Component, public IPaintModifier {
public:
    void Modify(Painter& painter, const Rect& rect) const override { painter.ClipTo(rect); }
};

/// Where an object of the UI was on the screen at the last layout, in pixels.
[[nodiscard]] Rect ScreenRectOf(const Transform& transform);
[[nodiscard]] Vector2 ScreenToLocal(const Transform& transform, Vector2 screenPoint);

} // namespace brisklane::engine
