/*
 * Keeps the enabled canvases in drawing order, fits them to the screen and paints their object
 * trees. Before rendering, each canvas is first sized and placed, then laid out; when its camera's
 * pass comes, it paints its tree in canvas space and submits the result with its world matrix.
 * Painting walks from parent to child, handing down rectangle, matrix and painter state. The
 * coordinate helpers rely on the placement done by the fitting step, with the canvas origin at the
 * middle of the screen.
 */
#include "engine/ui/Canvas.h"

#include "base/Global.h"
#include "engine/input/Screen.h"
#include "engine/scene/FrameLoop.h"

namespace brisklane::engine {
namespace {

// Below this a graphic is not painted, and its children are not even visited.
constexpr float FaintestAlpha = 1.0f / 512;
// Keeps the scale factor above zero, as sizes and screen points are divided by it.
constexpr float SmallestScale = 1e-3f;

float AlphaForChildren(const Graphic* graphic) {
    return graphic && graphic->IsEnabled() && graphic->FadesChildren() ? Clamp01(graphic->Alpha()) : 1;
}

float InheritedAlpha(const Transform* parent) {
    if (!parent)
        return 1;
    const auto* group = parent->Owner().GetComponent<CanvasGroup>();
    return (group && group->IsEnabled() ? Clamp01(group->Alpha()) : 1) *
           AlphaForChildren(parent->Owner().GetComponent<Graphic>()) * InheritedAlpha(parent->Parent());
}

// Each enabled effect paints the whole graphic once in its own coat, in component order, and the
// plain graphic goes on top. The coat must be cleared before that last pass, or it would carry
// over to this and later graphics.
void PaintWithEffects(const Graphic& graphic, Painter& painter, const Rect& rect) {
    for (const auto& component : graphic.Owner().Components()) {
        if (const auto* effect = dynamic_cast<const GraphicEffect*>(component.get()); effect && effect->IsEnabled()) {
            painter.coat = effect->GetCoat();
            graphic.Paint(painter, rect);
        }
    }
    painter.coat = {};
    graphic.Paint(painter, rect);
}

} // namespace

class Canvas::Registry final : public Trackable {
public:
    std::vector<Canvas*> canvases;

    Registry() { FrameLoop::On(FramePhase::PreRender).Subscribe(this, &Registry::UpdateAll); }

private:
    void UpdateAll() {
        // Goes by index, since a canvas enabled or disabled meanwhile changes the vector and would
        // invalidate iterators.
        for (size_t i = 0; i < canvases.size(); ++i) {
            Canvas& canvas = *canvases[i];
            Guarded([&canvas] {
                // Must come before the layout, which starts from the size set here.
                canvas.FitToScreen();
                UpdateLayout(canvas.GetTransform());
            });
        }
    }
};

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

const std::vector<Canvas*>& Canvas::BackToFront() {
    return Global<Registry>().canvases;
}

Canvas& Canvas::Of(const Transform& transform) {
    if (auto* canvas = transform.Owner().GetComponentInParent<Canvas>())
        return *canvas;
    throw InvalidOperationError("\"" + transform.Owner().Name() + "\" is not on a canvas.");
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Owner().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? std::max(SmallestScale, scaler->ScaleFor(Screen::Size())) : 1;
}

Rect Canvas::PixelRect() const {
    return {0, 0, Screen::Size().x, Screen::Size().y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    // Screen points count from a corner and canvas points from the middle. On a screen 1080 wide
    // with a scale factor of 2, x = 1080 becomes (1080 - 540) / 2 = 270 units.
    return GetTransform().TransformPoint({(screenPoint - Screen::Size() / 2.0f) / ScaleFactor(), 0});
}

Vector2 Canvas::WorldToScreen(Vector3 worldPoint) const {
    return Vector2(GetTransform().InverseTransformPoint(worldPoint)) * ScaleFactor() + Screen::Size() / 2.0f;
}

const Painter& Canvas::Paint() {
    painter.Begin(ScaleFactor());
    // The walk starts at the canvas's own object, so fading from above it has to be put in first.
    painter.state.tint.a = InheritedAlpha(GetTransform().Parent());
    // The identity stands for the canvas itself; its world matrix is applied only on submission.
    PaintTree(GetTransform(), Matrix4(1), RectTransform::Of(Owner()).ParentRect());
    return painter;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    auto& canvases = Global<Registry>().canvases;
    // False sorts before true, so camera canvases precede overlays. Among equals the newly enabled
    // one goes last, and so in front.
    const auto order = [](const Canvas* canvas) { return std::pair(canvas->IsOverlay(), canvas->sortingOrder); };
    canvases.insert(std::ranges::upper_bound(canvases, order(this), {}, order), this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Global<Registry>().canvases, this);
}

void Canvas::Submit(RenderPass& pass) {
    if (pass.GetCamera() != camera.Get())
        return;
    const Transform& transform = GetTransform();
    geometry.Submit(Paint(), pass,
                    {.model = transform.LocalToWorld(), .sortingOrder = sortingOrder, .center = transform.Position()});
}

void Canvas::FitToScreen() {
    const float scaleFactor = ScaleFactor();
    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetAnchors({});
    rect.SetPivot(Vector2(0.5f));
    // In units, so that size times scale factor is the screen in pixels.
    rect.SetSizeDelta(Screen::Size() / scaleFactor);

    Transform& transform = GetTransform();
    float worldPerPixel = 1;
    if (camera) {
        const Transform& eye = camera->GetTransform();
        transform.SetPositionAndRotation(eye.Position() + eye.Forward() * planeDistance, eye.Rotation());
        // The height visible at the plane, shared among the pixels. With a half height of 5 and
        // 2000 pixels, a pixel is 0.005 world units; at a scale factor of 2 a unit is 0.01, and
        // the 1000 units of height fill the 10 visible.
        worldPerPixel = 2 * camera->HalfExtentsAt(planeDistance).y / Screen::Size().y;
    } else {
        transform.SetPositionAndRotation({Screen::Size() / 2.0f, 0}, Quaternion());
    }
    // Dividing by the parent's scale cancels it, so a nested canvas still fits the screen. The
    // lower bound avoids dividing by zero.
    const Vector3 parentScale = transform.Parent() ? transform.Parent()->WorldScale() : Vector3(1);
    transform.SetLocalScale(scaleFactor * worldPerPixel / glm::max(parentScale, 1e-6f));
}

// `rect` comes in as the parent's rectangle and becomes the object's own; an object without a
// `RectTransform` passes the parent's on.
void Canvas::PaintTree(const Transform& transform, const Matrix4& toCanvas, Rect rect) {
    const SceneObject& object = transform.Owner();
    if (const auto* rectTransform = object.GetComponent<RectTransform>())
        rect = rectTransform->RectWithin(rect);
    const Painter::State inherited = painter.state;
    painter.SetSpace(toCanvas);
    // Modifiers run before the graphic, so a group or mask also affects the graphic on its own
    // object. The space is set first, as they are given a local rectangle.
    for (const auto& component : object.Components())
        if (const auto* modifier = dynamic_cast<const IPaintModifier*>(component.get());
            modifier && component->IsEnabled())
            modifier->Modify(painter, rect);

    const auto* graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsEnabled() && graphic->Alpha() * painter.state.tint.a >= FaintestAlpha)
        PaintWithEffects(*graphic, painter, rect);
    // Applied only after the graphic is painted, so its own alpha is not counted twice.
    painter.state.tint.a *= AlphaForChildren(graphic);

    if (painter.state.tint.a >= FaintestAlpha)
        for (const Transform* child : transform.Children())
            if (child->Owner().IsActiveSelf() && !child->Owner().GetComponent<Canvas>())
                PaintTree(*child,
                          toCanvas * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
                          rect);
    // Undoes tint, clipping and space, so that nothing leaks to the next sibling.
    painter.state = inherited;
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("mode", &CanvasScaler::mode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // For a reference of 1080 by 1920, a screen of 1080 by 2400 gives ratios 1 and 1.25. `Fit`
    // takes 1, which leaves spare height and cuts nothing off.
    const Vector2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
    switch (mode) {
    case CanvasScaleMode::Fit: return std::min(ratio.x, ratio.y);
    case CanvasScaleMode::MatchWidth: return ratio.x;
    case CanvasScaleMode::MatchHeight: return ratio.y;
    case CanvasScaleMode::Constant: break;
    }
    return scaleFactor;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

Rect ScreenRectOf(const Transform& transform) {
    const Canvas& canvas = Canvas::Of(transform);
    // Corners are taken into canvas space and boxed there, so a rotated object yields the upright
    // rectangle around it.
    const Rect bounds =
        BoundsOf(LocalRectOf(transform), glm::inverse(canvas.GetTransform().LocalToWorld()) * transform.LocalToWorld());
    const Vector2 min = bounds.Min() * canvas.ScaleFactor() + Screen::Size() / 2.0f;
    return {min.x, min.y, bounds.width * canvas.ScaleFactor(), bounds.height * canvas.ScaleFactor()};
}

Vector2 ScreenToLocal(const Transform& transform, Vector2 screenPoint) {
    return transform.InverseTransformPoint(Canvas::Of(transform).ScreenToWorld(screenPoint));
}

} // namespace brisklane::engine
