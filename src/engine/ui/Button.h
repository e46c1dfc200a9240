#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace brisklane::engine {

/// The base of controls. It tints its object and all below it while it is pressed or cannot be used.
class Selectable : public Component, public IPressHandler, public IPaintModifier {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// False also under a canvas group that is not interactable.
    [[nodiscard]] bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    void Modify(Painter& painter, const Rect& rect) const override;

protected:
    void OnDisable() override { isPressed = false; }
    void OnPointerDown(const PointerEvent& /*event*/) override { isPressed = IsInteractable(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { isPressed = false; }
    void OnPointerExit(const PointerEvent& /*event*/) override { isPressed = false; }

private:
    bool interactable = true;
    Color pressedTint{0.9f, 0.9f, 0.92f};
    Color disabledTint{0.82f, 0.82f, 0.86f};
    bool isPressed = false;
};

class Button : public Selectable {
public:
    Event<> OnClick;

    static void Describe(TypeBuilder<Button>& type) { type.Base<Selectable>(); }

private:
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace brisklane::engine
