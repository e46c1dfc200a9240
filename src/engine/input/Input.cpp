/*
 * Gathers injected input on a pending side and turns it into a steady picture of one frame at a
 * time. The `Inject` functions only add to the pending side; `BeginFrame`, which runs in the input
 * phase of the frame loop, moves it to the current side that the getters read. Touch changes are
 * applied in order until one has to wait, and that one and all behind it stay queued for the next
 * frame. Scrolling, secondary presses and keystrokes do not wait.
 */
#include "engine/input/Input.h"

#include "base/Global.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace brisklane::engine::Input {
namespace {

constexpr int MouseTouchId = -1;

/// What lasts for one frame only.
struct FrameInput {
    bool pressed = false;
    bool released = false;
    bool secondaryPressed = false;
    Vector2 scroll;
};

void BeginFrame();

struct InputState {
    InputState() { FrameLoop::On(FramePhase::Input).Subscribe(&BeginFrame); }

    std::vector<Touch> touches;
    // Empty once the primary touch ends, even if other fingers are still down: none of them is
    // promoted.
    std::optional<int> primaryId;
    /// Until the next press, so that the GUI keeps the release too.
    bool isPointerTaken = false;
    Vector2 pointer;
    FrameInput frame;
    std::vector<Keystroke> keystrokes;

    std::vector<Touch> pendingTouches;
    FrameInput pendingFrame;
    std::vector<Keystroke> pendingKeystrokes;

    bool multiTouch = true;
    bool textInput = false;
    Event<Key> onKey;

    /// Returns false if the change must wait for the next frame.
    bool Apply(const Touch& change) {
        const auto touch = std::ranges::find(touches, change.id, &Touch::id);
        if (touch == touches.end())
            return ApplyToNewTouch(change);
        // A press must last a frame before it moves or ends, and an ended touch must leave the
        // list before its id can begin again. A press and a release injected together thus take
        // two frames: the first sets `pressed`, the second `released`.
        if (touch->phase == TouchPhase::Began || !touch->IsDown())
            return false;

        // Several moves in one frame add up: from x 10 to 14 to 20 gives 4 + 6 = 10. The old
        // position is needed here, so it is overwritten only afterwards.
        touch->delta += change.position - touch->position;
        touch->position = change.position;
        touch->phase = change.IsDown() ? TouchPhase::Moved : change.phase;
        if (primaryId == change.id) {
            pointer = change.position;
            if (!change.IsDown()) {
                primaryId.reset();
                frame.released = true;
            }
        }
        return true;
    }

    bool ApplyToNewTouch(const Touch& change) {
        // Once the primary touch was released, a new one waits, so that no frame has both a press
        // and a release and the pointer stays where the release was.
        if (frame.released)
            return false;
        const bool isAlone = std::ranges::none_of(touches, &Touch::IsDown);
        if (isAlone && change.IsDown())
            pointer = change.position;
        // True here means dropped, not queued: a hovering move, an end without a beginning, or a
        // further finger while multi-touch is off.
        if (change.phase != TouchPhase::Began || !(isAlone || multiTouch))
            return true;

        touches.push_back(change);
        if (isAlone) {
            primaryId = change.id;
            frame.pressed = true;
            isPointerTaken = false;
        }
        return true;
    }
};

InputState& State() {
    return Global<InputState>();
}

void BeginFrame() {
    auto& state = State();
    state.frame = std::exchange(state.pendingFrame, {});

    // Ended touches go before the queue is applied, or a new touch with the same id would be
    // refused. The others become stationary, which lets a change that waited behind their press go
    // through.
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state.touches)
        touch = {touch.id, TouchPhase::Stationary, touch.position};
    auto waiting = state.pendingTouches.begin();
    // Stopping at the first refusal, rather than skipping it, keeps the changes in the order in
    // which they were injected.
    while (waiting != state.pendingTouches.end() && state.Apply(*waiting))
        ++waiting;
    state.pendingTouches.erase(state.pendingTouches.begin(), waiting);

    state.keystrokes.clear();
    // The pending list is empty from here on, so what a key handler injects is kept for the next
    // frame.
    state.keystrokes.swap(state.pendingKeystrokes);
    // By index, since a handler may reset the input.
    for (size_t index = 0; index < state.keystrokes.size(); ++index)
        if (const Key* key = std::get_if<Key>(&state.keystrokes[index]))
            state.onKey.RaiseGuarded(*key);
}

} // namespace

Vector2 PointerPosition() {
    return State().pointer;
}

bool IsPointerHeld() {
    return State().primaryId.has_value();
}

bool WasPointerPressed() {
    return State().frame.pressed;
}

bool WasPointerReleased() {
    return State().frame.released;
}

Pointer ScenePointer() {
    const auto& state = State();
    if (state.isPointerTaken)
        return {.position = state.pointer};
    return {state.pointer, state.primaryId.has_value(), state.frame.pressed, state.frame.released};
}

void TakePointer() {
    auto& state = State();
    // A later call does nothing, so a touch that the scene saw begin is not cut off halfway.
    if (state.frame.pressed)
        state.isPointerTaken = true;
}

bool WasSecondaryPressed() {
    return State().frame.secondaryPressed;
}

Vector2 ScrollDelta() {
    return State().frame.scroll;
}

std::span<const Touch> Touches() {
    return State().touches;
}

bool IsMultiTouchEnabled() {
    return State().multiTouch;
}

void SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

std::span<const Keystroke> Keystrokes() {
    return State().keystrokes;
}

Event<Key>& OnKey() {
    return State().onKey;
}

void SetTextInputActive(bool active) {
    State().textInput = active;
}

bool IsTextInputActive() {
    return State().textInput;
}

void Reset() {
    // The pending side stays, as do the pointer's position and the settings. When a forgotten
    // touch is still moved, it counts as an unknown id, and its end is dropped.
    auto& state = State();
    state.touches.clear();
    state.primaryId.reset();
    state.isPointerTaken = false;
    state.frame = {};
    state.keystrokes.clear();
}

void InjectTouch(int id, TouchPhase phase, Vector2 position) {
    State().pendingTouches.push_back({id, phase, position});
}

void InjectPointerDown(Vector2 position) {
    InjectTouch(MouseTouchId, TouchPhase::Began, position);
}

void InjectPointerMove(Vector2 position) {
    InjectTouch(MouseTouchId, TouchPhase::Moved, position);
}

void InjectPointerUp(Vector2 position) {
    InjectTouch(MouseTouchId, TouchPhase::Ended, position);
}

void InjectSecondaryPress() {
    State().pendingFrame.secondaryPressed = true;
}

void InjectScroll(Vector2 notches) {
    State().pendingFrame.scroll += notches;
}

void InjectKeystroke(Keystroke keystroke) {
    State().pendingKeystrokes.push_back(std::move(keystroke));
}

} // namespace brisklane::engine::Input
