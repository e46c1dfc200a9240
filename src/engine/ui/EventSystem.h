#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace brisklane::engine {

/// Positions are screen pixels.
struct PointerEvent {
    Vector2 position;
    /// Since the previous drag event; for a scroll, the notches of the wheel.
    Vector2 delta;
    Vector2 pressPosition;
};

/// A press goes to the nearest object, from the topmost graphic under the pointer upwards, that has an enabled press
/// handler, and there to all of them. The touch is then the GUI's, hidden from `Input::ScenePointer` up to its release,
/// unless that object handles presses no longer once its down is over; so is a touch that a drag handler (a scroll
/// view) would take. A graphic with no handler above it takes nothing away from the scene.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every down, wherever the pointer is by then, and also when another object takes over for a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The held pointer has left the object.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// Released over the pressed object: after the up, and before the end of the object's own drag.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// Found like a press handler, once a pressed pointer has moved a few pixels.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// False leaves the drag to the objects above.
    [[nodiscard]] virtual bool WantsDrag() const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// A component that can have the keyboard.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    virtual void OnFocusChanged(bool hasFocus) = 0;
};

/// While the scene has an enabled one, the primary pointer works the UI. "Ui/EventSystem" is a template of it.
class EventSystem final : public Component {
public:
    /// Null when there is none.
    [[nodiscard]] static EventSystem* Current();

    [[nodiscard]] static SceneObject* Focused();
    /// A tap on anything else also takes the focus away, just before its click.
    static void SetFocused(SceneObject* object);

    /// The object of the topmost graphic that takes the pointer at that pixel, or null.
    [[nodiscard]] static SceneObject* Raycast(Vector2 screenPoint);
    /// A pixel at which a tap reaches the object. Nothing if it is hidden, covered, off screen or not interactable.
    [[nodiscard]] static std::optional<Vector2> FindTapPoint(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Hands its object's pointer events to subscribers. It takes drags only while `Dragged` has one.
class EventTrigger final : public Component, public IPressHandler, public IDragHandler {
public:
    Event<const PointerEvent&> PointerDown;
    Event<const PointerEvent&> PointerUp;
    Event<const PointerEvent&> Clicked;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> DragEnded;

private:
    void OnPointerDown(const PointerEvent& event) override { PointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Raise(event); }
    [[nodiscard]] bool WantsDrag() const override { return Dragged.HasSubscribers(); }
    void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded.Raise(event); }
};

} // namespace brisklane::engine
