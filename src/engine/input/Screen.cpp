/*
 * Keeps the size and the safe area of the drawing surface in one shared state, which only the
 * setters change.
 */
#include "engine/input/Screen.h"

#include "base/Global.h"

#include <algorithm>

namespace brisklane::engine::Screen {
namespace {

struct ScreenState {
    int width = 540;
    int height = 960;
    std::optional<Rect> safeArea;
};

} // namespace

int Width() {
    return Global<ScreenState>().width;
}

int Height() {
    return Global<ScreenState>().height;
}

Vector2 Size() {
    return {Width(), Height()};
}

Rect SafeArea() {
    // The fallback is worked out on each call, so it follows every change of size.
    return Global<ScreenState>().safeArea.value_or(Rect{0, 0, Size().x, Size().y});
}

// A square screen counts as portrait.
ScreenOrientation Orientation() {
    return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void SetSize(int width, int height) {
    // At least one pixel, so that dividing by a side is always possible.
    Global<ScreenState>().width = std::max(width, 1);
    Global<ScreenState>().height = std::max(height, 1);
}

void SetSafeArea(std::optional<Rect> area) {
    Global<ScreenState>().safeArea = area;
}

} // namespace brisklane::engine::Screen
