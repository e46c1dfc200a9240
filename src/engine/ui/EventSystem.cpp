/*
 * Turns the state of the primary pointer into calls on the components under it. `Raycast` finds
 * the topmost graphic, `FindHandler` climbs from there to the nearest object with a willing
 * handler, and `Send` calls the handlers on that object. One global `Dispatcher` holds the press,
 * the focus and the enabled event systems, and does nothing while there are none. Within a
 * dispatch a move comes first, then the release, a new press and the scroll.
 */
#include "engine/ui/EventSystem.h"

#include "base/Global.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <ranges>

namespace brisklane::engine {
namespace {

/// As a share of the screen's shorter side.
constexpr float DragThreshold = 0.015f;

// Null for a component that is inactive or of another kind. A drag handler that wants no drag
// counts as absent, which lets the search go on to the objects above.
template <class Handler>
Handler* AsHandler(Component& component) {
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    if constexpr (std::is_same_v<Handler, IDragHandler>)
        return handler && handler->WantsDrag() ? handler : nullptr;
    return handler;
}

template <class Handler>
SceneObject* FindHandler(const SceneObject* object) {
    for (const Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent())
        for (const auto& component : at->Owner().Components())
            if (AsHandler<Handler>(*component))
                return &at->Owner();
    return nullptr;
}

/// Those that listen when it starts all get the event: a click's sound still plays if the button closes its screen.
template <class Handler, class Parameter>
void Send(const SceneObject* object, void (Handler::*notification)(Parameter),
          std::type_identity_t<Parameter> argument) {
    if (!object)
        return;
    // Collected before the first call, because a handler may change the object's components. At
    // most eight get the event.
    std::array<Handler*, 8> handlers{};
    size_t count = 0;
    for (const auto& component : object->Components())
        if (Handler* handler = AsHandler<Handler>(*component); handler && count < handlers.size())
            handlers[count++] = handler;
    // Controls go last, as what they trigger may destroy the rest.
    for (const bool controls : {false, true})
        for (Handler* handler : std::span(handlers.data(), count))
            if ((dynamic_cast<Selectable*>(handler) != nullptr) == controls &&
                !dynamic_cast<Component*>(handler)->IsDestroyed())
                Guarded([&] { (handler->*notification)(argument); });
}

// A scale of zero has no inverse to bring the point into local space, so it is ruled out first.
bool Covers(const Transform& transform, Vector3 worldPoint) {
    const Vector3 scale = transform.WorldScale();
    return scale.x * scale.y != 0 && LocalRectOf(transform).Contains(transform.InverseTransformPoint(worldPoint));
}

// Searches against the paint order: children before their parent, the last sibling first. A group
// that blocks no raycasts rules out its whole subtree, as does a mask that the point lies outside
// of.
SceneObject* TopmostAt(const Transform& transform, Vector3 worldPoint) {
    SceneObject& object = transform.Owner();
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->BlocksRaycasts())
        return nullptr;
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled() && !Covers(transform, worldPoint))
        return nullptr;
    // Nested canvases are skipped, as `Raycast` goes through the canvases itself.
    for (const Transform* child : transform.Children() | std::views::reverse)
        if (child->Owner().IsActiveSelf() && !child->Owner().GetComponent<Canvas>())
            if (SceneObject* hit = TopmostAt(*child, worldPoint))
                return hit;
    const auto* graphic = object.GetComponent<Graphic>();
    return graphic && graphic->IsEnabled() && graphic->IsRaycastTarget() && Covers(transform, worldPoint) ? &object
                                                                                                          : nullptr;
}

class Dispatcher final : public Trackable {
public:
    std::vector<EventSystem*> systems;
    Handle<SceneObject> focused;

    Dispatcher() { FrameLoop::On(FramePhase::Events).Subscribe(this, &Dispatcher::Dispatch); }

private:
    void Dispatch() {
        if (systems.empty())
            return;
        const Vector2 position = Input::PointerPosition();
        // If a new press arrived in this frame, the position belongs to it. The old press is then
        // not moved there, but released before `Press` overwrites its state.
        if (isHeld && !Input::WasPointerPressed())
            Move(position);
        // A press that input has forgotten ends without a click.
        if (isHeld && (!Input::IsPointerHeld() || Input::WasPointerPressed()))
            Release(Input::WasPointerReleased());
        if (Input::WasPointerPressed())
            Press(position);
        if (const Vector2 notches = Input::ScrollDelta(); notches != Vector2(0))
            Send(FindHandler<IScrollHandler>(EventSystem::Raycast(position)), &IScrollHandler::OnScroll,
                 {position, notches});
    }

    void Press(Vector2 position) {
        event = {.position = position, .pressPosition = position};
        hit = EventSystem::Raycast(position);
        pressed = FindHandler<IPressHandler>(hit);
        dragged = nullptr;
        isHeld = isInside = true;
        hasMovedFar = false;
        Send(pressed, &IPressHandler::OnPointerDown, event);
        // Judged once the handler has answered, so that a control that goes away under its press leaves the touch
        // to the scene.
        if ((pressed && FindHandler<IPressHandler>(pressed.Get()) == pressed.Get()) || FindHandler<IDragHandler>(hit))
            Input::TakePointer();
    }

    void Move(Vector2 position) {
        if (position == event.position)
            return;
        event.delta = position - event.position;
        event.position = position;
        // `isInside` already holds the new state when the right side is read, so the exit is sent
        // only on the step from inside to outside. Coming back is recorded silently, and a further
        // exit can follow. `event.position` must be updated before this.
        if (pressed && std::exchange(isInside, IsOverPressed()) && !isInside)
            Send(pressed, &IPressHandler::OnPointerExit, event);

        // On a screen of 1080 by 1920 this is 16.2 pixels. It is measured from the press and not
        // from the last step, so that slow movement adds up.
        const float threshold = DragThreshold * std::min(Screen::Size().x, Screen::Size().y);
        if (!hasMovedFar && glm::distance(position, event.pressPosition) >= threshold)
            BeginDrag();
        Send(dragged, &IDragHandler::OnDrag, event);
    }

    void BeginDrag() {
        hasMovedFar = true;
        dragged = FindHandler<IDragHandler>(hit);
        // The first delta spans the whole way from the press, so the distance spent on reaching
        // the threshold is not lost. After steps to 10 and 20 pixels it is 20, not 10.
        event.delta = event.position - event.pressPosition;
        // Another object's drag ends the press here, and clearing `pressed` rules out a click at
        // the release. If the pressed object drags itself, or nobody does, the press goes on and
        // may still end in a click.
        if (dragged && dragged.Get() != pressed.Get())
            Send(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, event);
        Send(dragged, &IDragHandler::OnBeginDrag, event);
    }

    void Release(bool mayClick) {
        isHeld = false;
        // Judged before the up is sent, since its handler may move or hide what lies under the
        // pointer.
        const bool isClick = mayClick && pressed && IsOverPressed();
        Send(pressed, &IPressHandler::OnPointerUp, event);
        // Comes before the click, so that a click handler can set the focus and keep it. After
        // another object's drag `pressed` is null, so that release takes the focus away too.
        if (focused.Get() != pressed.Get())
            EventSystem::SetFocused(nullptr);
        if (isClick)
            Send(pressed, &IPressHandler::OnPointerClick, event);
        Send(dragged, &IDragHandler::OnEndDrag, event);
    }

    /// A pointer that has not moved counts, so a button that shrinks or slides from under the finger is still clicked.
    [[nodiscard]] bool IsOverPressed() const {
        return event.position == event.pressPosition ||
               FindHandler<IPressHandler>(EventSystem::Raycast(event.position)) == pressed.Get();
    }

    PointerEvent event;
    // What was topmost at the press. Both `pressed` and `dragged` are searched from here, so a
    // drag belongs to where it began, not to where the pointer is by then.
    Handle<SceneObject> hit;
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    bool isHeld = false;
    bool isInside = false;
    bool hasMovedFar = false;
};

} // namespace

EventSystem* EventSystem::Current() {
    const auto& systems = Global<Dispatcher>().systems;
    return systems.empty() ? nullptr : systems.front();
}

SceneObject* EventSystem::Focused() {
    return Global<Dispatcher>().focused;
}

// The new focus is stored before anyone is told, so handlers that ask for `Focused` see it
// already. Setting the same object again sends nothing.
void EventSystem::SetFocused(SceneObject* object) {
    SceneObject* previous = std::exchange(Global<Dispatcher>().focused, object);
    if (previous == object)
        return;
    Send(previous, &IFocusHandler::OnFocusChanged, false);
    // The handler that lost the focus may have moved it elsewhere; the object is then not told
    // that it has it.
    Send(Focused() == object ? object : nullptr, &IFocusHandler::OnFocusChanged, true);
}

SceneObject* EventSystem::Raycast(Vector2 screenPoint) {
    for (const Canvas* canvas : Canvas::BackToFront() | std::views::reverse)
        if (SceneObject* hit = TopmostAt(canvas->GetTransform(), canvas->ScreenToWorld(screenPoint)))
            return hit;
    return nullptr;
}

// Tries a grid of 25 points, the centre first. For an area 200 wide that starts at 100, x runs
// through 200, 160, 240, 120 and 280.
std::optional<Vector2> EventSystem::FindTapPoint(const SceneObject& object) {
    const auto* control = object.GetComponent<Selectable>();
    if (!object.IsActiveInHierarchy() || (control && !control->IsInteractable()))
        return std::nullopt;
    const Rect area = ScreenRectOf(object.GetTransform());
    const SceneObject* handler = FindHandler<IPressHandler>(&object);
    constexpr float Shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : Shares) {
        for (const float x : Shares) {
            const Vector2 point = area.Min() + area.Size() * Vector2(x, y);
            const SceneObject* hit =
                Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point) ? Raycast(point) : nullptr;
            // The hit must lie in the object's own subtree and lead to the same press handler. A
            // smaller button inside the object would otherwise take the tap.
            if (hit && hit->GetTransform().IsChildOf(object.GetTransform()) &&
                FindHandler<IPressHandler>(hit) == handler)
                return point;
        }
    }
    return std::nullopt;
}

void EventSystem::OnEnable() {
    Global<Dispatcher>().systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Global<Dispatcher>().systems, this);
}

} // namespace brisklane::engine
