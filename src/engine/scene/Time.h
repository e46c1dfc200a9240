#pragma once

#include "base/Namespace.h"

#include <cstdint>

/// The current frame's time, in seconds. Main thread only.
namespace brisklane::engine::Time {

inline constexpr float PhysicsStep = 1.0f / 60;
/// A longer frame slows the game down in place of making it jump.
inline constexpr float MaxDeltaTime = 1.0f / 3;
/// By how much a sum of frame times may fall short of a duration and still count as having reached it.
inline constexpr double Tolerance = 1e-5;

[[nodiscard]] float DeltaTime();
[[nodiscard]] float UnscaledDeltaTime();
/// The sum of the scaled frame times.
[[nodiscard]] double SinceStart();
/// Read from the clock, so it also moves within a frame.
[[nodiscard]] double RealtimeSinceStart();
[[nodiscard]] std::int64_t FrameCount();

[[nodiscard]] float Scale();
/// Takes effect in the next frame.
void SetScale(float scale);

/// For the frame loop.
void BeginFrame(float unscaledDeltaTime);

} // namespace brisklane::engine::Time
