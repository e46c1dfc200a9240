/*
 * Implements the small controls that the menu is built from: a draggable button, a radio group, a
 * resize handle and a collider that follows a rectangle. They work independently of each other,
 * each reacting to pointer, toggle or size events and passing on the result.
 */
#include "uatools/devmenu/MenuControls.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace brisklane::uatools::devmenu {

void EnsureEventSystem(const SceneObject& eventSystemTemplate, Transform& parent) {
    if (!EventSystem::Current())
        Instantiate(eventSystemTemplate, &parent);
}

void DraggableButton::OnCreate() {
    // Read before anything is hidden here, as ShowImage restores this color after HideImage has
    // made the image clear.
    imageStartColor = Image().GetColor();
    // The click of a drag comes before the drag's end.
    Owner().RequireComponent<Button>().OnClick.Subscribe(this, [this] {
        if (!isDragged)
            Click();
    });
}

void DraggableButton::OnDrag(const PointerEvent& event) {
    isDragged = true;
    // A mouse, unlike a finger, can leave the screen.
    const Vector2 pointer = glm::clamp(event.position, Vector2(0), Screen::Size());
    GetTransform().SetPosition(Canvas::Of(GetTransform()).ScreenToWorld(pointer));
}

void RadioButtons::Describe(TypeBuilder<RadioButtons>& type) {
    type.Field("toggleTemplate", &RadioButtons::toggleTemplate, Required())
        .Field("toggleGroup", &RadioButtons::toggleGroup, Required());
}

void RadioButtons::SetOptions(std::span<const std::string> options) {
    while (toggles.size() < options.size()) {
        Toggle& toggle = Instantiate(*toggleTemplate, &toggleGroup->GetTransform());
        toggle.SetGroup(toggleGroup);
        // The index is the toggle's own place, read before it is appended. It stays right because
        // toggles are added and removed only at the end: going from 2 options to 4 adds 2 and 3,
        // and going back removes them.
        toggle.OnValueChanged.Subscribe(this, [this, index = static_cast<int>(toggles.size())](bool isOn) {
            // The toggle that goes off is ignored, so a choice reports only the new index.
            if (isOn)
                OnSelected.Raise(index);
        });
        toggles.emplace_back(toggle);
    }
    for (; toggles.size() > options.size(); toggles.pop_back())
        toggles.back()->Owner().DestroyNow();
    for (size_t i = 0; i < options.size(); ++i)
        toggles[i]->Owner().GetComponentInChildren<Text>()->SetText(options[i]);
}

void RadioButtons::SetToggleOn(int index) {
    if (index >= 0 && index < std::ssize(toggles))
        toggles[index]->SetIsOnWithoutNotify(true);
}

void AnchorResizeHandle::Describe(TypeBuilder<AnchorResizeHandle>& type) {
    type.Field("target", &AnchorResizeHandle::target, Required());
}

void AnchorResizeHandle::OnDrag(const PointerEvent& event) {
    // Only the lower anchor moves: a pointer at y = 480 on a screen 1920 high gives 0.25. Beyond
    // the screen it stays between 0 and 1.
    target->SetAnchorMin({target->AnchorMin().x, Clamp01(event.position.y / Screen::Size().y)});
}

void Box2dColliderScaler::Describe(TypeBuilder<Box2dColliderScaler>& type) {
    type.Field("rootTransform", &Box2dColliderScaler::rootTransform)
        .Field("rootCollider", &Box2dColliderScaler::rootCollider);
}

void Box2dColliderScaler::OnCreate() {
    if (!rootTransform)
        rootTransform = Owner().GetComponent<RectTransform>();
    if (!rootCollider)
        rootCollider = Owner().GetComponent<BoxCollider2D>();
    if (rootTransform)
        rootTransform->OnSizeChanged.Subscribe(this, &Box2dColliderScaler::Resize);
    // Sets the first size, without waiting for a change.
    Resize();
}

void Box2dColliderScaler::Resize() {
    if (!rootTransform || !rootCollider)
        return;
    const Rect rect = rootTransform->LocalRect();
    rootCollider->size = rect.Size();
    // The rectangle's center need not be the object's origin: one from (-50, 0) to (50, 20) gives
    // the size (100, 20) and the offset (0, 10).
    rootCollider->offset = rect.Center();
}

} // namespace brisklane::uatools::devmenu
