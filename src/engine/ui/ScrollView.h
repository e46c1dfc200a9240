#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace brisklane::engine {

/// Lets drags and the wheel move a child that is larger than its parent. The child's anchored position is the scroll
/// offset, so anchor and pivot it at the top left. Put a `RectMask` beside this to hide what sticks out.
class ScrollView final : public Component, public IDragHandler, public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    [[nodiscard]] RectTransform& Content() const { return *content; }
    /// Scrolls as little as brings an object of the content into view.
    void ScrollTo(const Transform& target);

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void MoveBy(Vector2 offset);

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    bool isDragging = false;
    Vector2 draggedThisFrame;
    Vector2 velocity;
};

} // namespace brisklane::engine
