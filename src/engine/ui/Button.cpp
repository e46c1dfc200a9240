/*
 * Works out whether a control can be used, tints it through the painter, and passes on clicks
 * while it is usable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"

namespace brisklane::engine {

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("pressedTint", &Selectable::pressedTint)
        .Field("disabledTint", &Selectable::disabledTint);
}

bool Selectable::IsInteractable() const {
    for (const Transform* at = &GetTransform(); at; at = at->Parent())
        if (const auto* group = at->Owner().GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->IsInteractable())
            return false;
    return interactable;
}

void Selectable::Modify(Painter& painter, const Rect& /*rect*/) const {
    // Being disabled wins over being pressed. The tint multiplies what was inherited, so nested
    // tints add up.
    if (!interactable || isPressed)
        painter.state.tint = painter.state.tint * (interactable ? pressedTint : disabledTint);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    // Asked again here, as a group may have changed since the press.
    if (IsInteractable())
        OnClick.RaiseGuarded();
}

} // namespace brisklane::engine
