/*
 * Scrolls by changing the anchored position of the content, with MoveBy as the one place that
 * applies and limits the shift. Drag steps move the content at once and are also summed, so that
 * OnLateUpdate can turn them into a smoothed velocity. After the release that velocity carries the
 * content on and fades, while the wheel, ScrollTo and disabling reset it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace brisklane::engine {
namespace {

/// Rates of exponential change, a second.
constexpr float Friction = 4;
constexpr float VelocityTracking = 20;

constexpr float ViewsPerNotch = 0.12f;

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content, Required())
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical);
}

void ScrollView::ScrollTo(const Transform& target) {
    // The rectangles read below must reflect the current layout.
    UpdateLayout(GetTransform());
    const Rect view = content->ParentRect();
    const Rect bounds = BoundsOf(LocalRectOf(target), glm::inverse(content->GetTransform().Parent()->LocalToWorld()) *
                                                          target.LocalToWorld());
    velocity = {};
    // Both rectangles are in the space of the content's parent. A target from 120 to 140 in a view
    // from 0 to 100 needs min(100 - 140, 0) = -40.
    MoveBy(glm::max(view.Min() - bounds.Min(), 0.0f) + glm::min(view.Max() - bounds.Max(), 0.0f));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!isDragging) {
        // After a quarter of a second e^-1, about 37 %, is left. Below one unit a second it stops
        // outright.
        velocity = glm::length(velocity) > 1 ? velocity * std::exp(-Friction * seconds) : Vector2();
        MoveBy(velocity * seconds);
    } else if (seconds > 0) {
        // At 60 frames a second the old velocity keeps a weight of e^(-20/60), about 72 %. Holding
        // still adds zeros, so a pause before the release kills the fling. A frame of zero length
        // is skipped, as it would divide by zero, and its offset waits for the next.
        velocity = Lerp(std::exchange(draggedThisFrame, {}) / seconds, velocity, std::exp(-VelocityTracking * seconds));
    }
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    isDragging = true;
    velocity = draggedThisFrame = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vector2 offset =
        ScreenToLocal(GetTransform(), event.position) - ScreenToLocal(GetTransform(), event.position - event.delta);
    draggedThisFrame += offset;
    MoveBy(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    isDragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    velocity = {};
    // Without vertical scrolling, the vertical wheel drives the horizontal axis. In a view 500
    // high, a delta of -1 moves the content up by 60.
    MoveBy(-(vertical ? event.delta : Vector2(event.delta.x - event.delta.y, 0)) * content->ParentRect().Size() *
           ViewsPerNotch);
}

void ScrollView::MoveBy(Vector2 offset) {
    // Content 800 high in a view of 500 can move from 0 to 300. Smaller content has no overhang
    // and is held at 0 on the enabled axes.
    const Vector2 overhang = glm::max(content->Size() - content->ParentRect().Size(), 0.0f);
    Vector2 position = content->AnchoredPosition();
    if (horizontal)
        position.x = Clamp(position.x + offset.x, -overhang.x, 0.0f);
    if (vertical)
        position.y = Clamp(position.y + offset.y, 0.0f, overhang.y);
    content->SetAnchoredPosition(position);
}

} // namespace brisklane::engine
