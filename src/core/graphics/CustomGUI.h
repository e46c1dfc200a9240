#pragma once

#include "core/util/SingletonBehaviour.h"

#include <deque>

namespace brisklane::core {

/// Switches a debug overlay with a hidden gesture: four fingers, the right mouse button, or quick taps in one area.
/// Outside debug builds it removes itself.
class CustomGUI final : public SingletonBehaviour<CustomGUI> {
public:
    static void Describe(TypeBuilder<CustomGUI>& type);

    /// Raised in each frame, after the updates, while the overlay is on.
    static Event<>& OnDebugGUI();

    /// The game sees no input while the overlay is on.
    bool shouldStopTouches = false;
    int clicksCount = 5;
    float secondsForClicks = 2;
    /// The area of the taps, as shares of the screen.
    Vector2 clicksRectMinRelativePosition;
    Vector2 clicksRectMaxRelativePosition;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void CheckClicksCount();
    void ResetClicks() { clickTimes.clear(); }
    [[nodiscard]] bool IsClickInClicksRect(Vector2 clickPosition) const;
    [[nodiscard]] static bool IsSimultaneousTouchesSwitchAvailable();
    [[nodiscard]] static bool IsRightMouseButtonSwitchAvailable();
    [[nodiscard]] bool IsMultipleClicksSwitchAvailable() const;

    /// The last `clicksCount` taps, oldest first.
    std::deque<double> clickTimes;
    bool needShowDebugGui = false;
    bool needShowDebugSwitch = false;
};

} // namespace brisklane::core
