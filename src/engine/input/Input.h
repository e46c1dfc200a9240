#pragma once

#include "base/Event.h"
#include "engine/math/Math.h"

#include <span>
#include <string>
#include <variant>

namespace brisklane::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse while its left button is down. Positions are screen pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;

    [[nodiscard]] bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, F1, F2, F3, F4 };

/// An editing key, or typed text in UTF-8.
using Keystroke = std::variant<Key, std::string>;

/// The primary pointer in one frame, as one reader sees it.
struct Pointer {
    Vector2 position;
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
};

/// What the player does in this frame. Main thread only.
namespace Input {

/// The primary pointer is the touch that began when no other was down. It stays where it was last seen.
[[nodiscard]] Vector2 PointerPosition();
/// True from the frame of the press up to, but not in, the frame of the release. No press is too short to be seen.
[[nodiscard]] bool IsPointerHeld();
[[nodiscard]] bool WasPointerPressed();
[[nodiscard]] bool WasPointerReleased();
/// The right mouse button.
[[nodiscard]] bool WasSecondaryPressed();
/// In notches of the wheel; up and right are positive.
[[nodiscard]] Vector2 ScrollDelta();

/// The primary pointer less the touches that the GUI took: such a touch is the GUI's from its press to its release,
/// wherever it is dragged, so the tap that closes an overlay reaches nothing under it. The UI's events of the frame
/// decide it, so read it from `OnUpdate` on; without an event system every touch is the scene's.
[[nodiscard]] Pointer ScenePointer();
/// The UI's event system calls it in the frame of a press that it gave to the GUI.
void TakePointer();

/// Oldest first. A touch is listed for the last time in the frame in which it ends.
[[nodiscard]] std::span<const Touch> Touches();
[[nodiscard]] bool IsMultiTouchEnabled();
/// While it is off, a touch that begins during another is ignored. It is on at first.
void SetMultiTouchEnabled(bool enabled);

[[nodiscard]] std::span<const Keystroke> Keystrokes();
/// Raised at the start of the frame for each key among the keystrokes.
[[nodiscard]] Event<Key>& OnKey();
/// Asks for text entry, with the on-screen keyboard where there is one.
void SetTextInputActive(bool active);
[[nodiscard]] bool IsTextInputActive();

/// Hides this frame's input from whoever has not looked yet, and forgets the touches that are down.
void Reset();

/// The window, the tests and the pilot all feed input through these. It takes effect in order from the next frame on;
/// a touch's beginning and its end each get a frame to themselves.
void InjectTouch(int id, TouchPhase phase, Vector2 position);
void InjectPointerDown(Vector2 position);
/// Without a press before it, it only moves the pointer, as a hovering mouse does.
void InjectPointerMove(Vector2 position);
void InjectPointerUp(Vector2 position);
void InjectSecondaryPress();
void InjectScroll(Vector2 notches);
void InjectKeystroke(Keystroke keystroke);

} // namespace Input
} // namespace brisklane::engine
