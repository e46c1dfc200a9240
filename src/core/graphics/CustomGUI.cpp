/*
 * Turns the gestures of each frame into a switch for the debug overlay, and raises the drawing
 * event in the late update while it is on. Taps are stored as times, and the oldest one kept
 * decides whether they were quick enough.
 */
#include "core/graphics/CustomGUI.h"

#include "core/util/CustomDebug.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"

namespace brisklane::core {
namespace {

constexpr size_t SwitchTouchesCount = 4;

// Global rather than a member, so handlers can be added while no `CustomGUI` exists.
struct Overlay {
    Event<> onDebugGui;
};

} // namespace

void CustomGUI::Describe(TypeBuilder<CustomGUI>& type) {
    type.Field("shouldStopTouches", &CustomGUI::shouldStopTouches)
        .Field("clicksCount", &CustomGUI::clicksCount)
        .Field("secondsForClicks", &CustomGUI::secondsForClicks)
        .Field("clicksRectMinRelativePosition", &CustomGUI::clicksRectMinRelativePosition)
        .Field("clicksRectMaxRelativePosition", &CustomGUI::clicksRectMaxRelativePosition);
}

Event<>& CustomGUI::OnDebugGUI() {
    return Global<Overlay>().onDebugGui;
}

void CustomGUI::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (!CustomDebug::Enable)
        DestroyNow();
}

void CustomGUI::OnUpdate() {
    CheckClicksCount();
    const bool isGesture = IsSimultaneousTouchesSwitchAvailable() || IsRightMouseButtonSwitchAvailable() ||
                           IsMultipleClicksSwitchAvailable();
    // Only the first frame of a gesture switches: four fingers held for 30 frames change the
    // overlay once. The taps are then forgotten, so the next switch by tapping needs a full new
    // series.
    if (isGesture && !needShowDebugSwitch) {
        needShowDebugGui = !needShowDebugGui;
        ResetClicks();
    }
    needShowDebugSwitch = isGesture;
    if (needShowDebugGui && shouldStopTouches)
        Input::Reset();
}

void CustomGUI::OnLateUpdate() {
    if (needShowDebugGui)
        OnDebugGUI().Raise();
}

void CustomGUI::CheckClicksCount() {
    if (!Input::WasPointerPressed() || !IsClickInClicksRect(Input::PointerPosition()))
        return;
    clickTimes.push_back(Time::RealtimeSinceStart());
    if (std::ssize(clickTimes) > clicksCount)
        clickTimes.pop_front();
}

bool CustomGUI::IsClickInClicksRect(Vector2 clickPosition) const {
    return glm::all(glm::greaterThanEqual(clickPosition, clicksRectMinRelativePosition * Screen::Size())) &&
           glm::all(glm::lessThanEqual(clickPosition, clicksRectMaxRelativePosition * Screen::Size()));
}

bool CustomGUI::IsSimultaneousTouchesSwitchAvailable() {
    return Input::Touches().size() == SwitchTouchesCount;
}

bool CustomGUI::IsRightMouseButtonSwitchAvailable() {
    return Input::WasSecondaryPressed();
}

bool CustomGUI::IsMultipleClicksSwitchAvailable() const {
    // With 5 clicks in 2 seconds, taps at 0, 0.4, 0.8, 1.2 and 1.6 count at 1.6, as 0 >= -0.4. A
    // `clicksCount` of zero keeps the queue empty, so the first test must come before `front()`.
    return !clickTimes.empty() && std::ssize(clickTimes) == clicksCount &&
           clickTimes.front() >= Time::RealtimeSinceStart() - secondsForClicks;
}

} // namespace brisklane::core
