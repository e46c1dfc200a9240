#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace brisklane::engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

/// The surface that the game is drawn on, in pixels from the bottom left. It is 540 x 960 until it is told otherwise.
namespace Screen {

[[nodiscard]] int Width();
[[nodiscard]] int Height();
[[nodiscard]] Vector2 Size();
/// What no notch or system bar covers.
[[nodiscard]] Rect SafeArea();
[[nodiscard]] ScreenOrientation Orientation();

/// For the display, and for tests that have none.
void SetSize(int width, int height);
/// Without one, the whole screen is safe.
void SetSafeArea(std::optional<Rect> area);

} // namespace Screen
} // namespace brisklane::engine
