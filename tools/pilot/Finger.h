#pragma once

#include "engine/input/Input.h"

namespace brisklane::tools {

/// The pilot's only way to act on the game. Positions are screen pixels; the game sees each call in its next frame.
class Finger {
public:
    [[nodiscard]] bool IsDown() const { return isDown; }

    /// Presses first if it is up.
    void MoveTo(Vector2 point) {
        position = point;
        if (std::exchange(isDown, true))
            Input::InjectPointerMove(position);
        else
            Input::InjectPointerDown(position);
    }

    void Lift() {
        if (std::exchange(isDown, false))
            Input::InjectPointerUp(position);
    }

private:
    Vector2 position;
    bool isDown = false;
};

} // namespace brisklane::tools
