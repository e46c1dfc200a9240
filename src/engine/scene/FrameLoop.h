#pragma once

#include "base/Event.h"
#include "base/Task.h"

namespace brisklane::engine {

/// The steps of a frame, in order, at which the engine's systems work.
enum class FramePhase {
    Input,   ///< First of all; the main thread's queue is pumped after it.
    Events,  ///< Pointer events reach the UI.
    Physics, ///< Once for each fixed step that is due, after the components' `OnPhysicsStep`.
    Tweens,  ///< After `OnUpdate` and the routines.
    Animation,
    PreRender, ///< After `OnLateUpdate`: layout, particles, sound.
    Render,
    EndOfFrame, ///< Destroyed objects are freed after it.
};

/// A system is usually a `Global` that subscribes to its phase when it is first used.
namespace FrameLoop {

Event<>& On(FramePhase phase);
/// Runs one whole frame.
void Run(float unscaledDeltaTime);

/// Work ahead of need, such as reading what a later screen shows or sending a texture before it is drawn, goes a step
/// of a few milliseconds at a time, and a frame takes one such step at most, so that the steps of different systems do
/// not add up in one frame. Whether this frame has yet to take its step.
[[nodiscard]] bool CanStepAhead();
/// Says that this frame has taken its step ahead.
void TakeStepAhead();

} // namespace FrameLoop

/// What routines wait for. All but `EndOfFrame` complete after a later frame's `OnUpdate`.
[[nodiscard]] Task<> NextFrame();
[[nodiscard]] Task<> EndOfFrame();
[[nodiscard]] Task<> WaitSeconds(float scaledSeconds);
[[nodiscard]] Task<> WaitRealSeconds(float seconds);

} // namespace brisklane::engine
