#pragma once

/// The primary pointer as the board and the wardrobe see it. A touch that begins on the GUI (a popup, an ad, a button:
/// anything that takes taps) is the GUI's from its press to its release, so the tap that closes an overlay reaches
/// nothing under it. Main thread only, read from `OnUpdate` on, after the GUI has had the frame's pointer events.
namespace brisklane::game::GameTouch {

[[nodiscard]] bool WasPressed();
[[nodiscard]] bool IsHeld();
[[nodiscard]] bool WasReleased();

/// Decides whose the frame's press is, once a frame. The game controller calls it every frame, so that no press goes
/// unjudged while nothing else asks.
void Follow();

} // namespace brisklane::game::GameTouch
