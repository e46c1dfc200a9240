/*
 * Fits rectangles to the safe area of the screen and tells listeners when the screen changes.
 * SafeArea uses the area stored in GameStage, which is stored anew when orientation or size
 * changes, while CanvasHelper reads the screen directly. The helpers share one global state: the
 * list of live helpers, the last known screen values and the two events. The first helper in the
 * list polls on each update, for rotation on Android and for a new size elsewhere.
 */
#include "game/gui/SafeArea.h"

#include "base/Global.h"
#include "engine/input/Screen.h"
#include "game/hub/GameStage.h"

namespace brisklane::game {
namespace {

#ifdef __ANDROID__
constexpr bool IsMobilePlatform = true;
#else
constexpr bool IsMobilePlatform = false;
#endif

// Its initializers read the screen, so the first use already records the current values and the
// first comparison finds no change.
struct SafeAreaState {
    ScreenOrientation lastScreenOrientation = Screen::Orientation();
    Vector2 lastScreenSize = Screen::Size();
};

struct CanvasHelperState {
    Event<> onOrientationChange;
    Event<> onResolutionChange;
    bool isLandscape = false;
    std::vector<CanvasHelper*> helpers;
    bool screenChangeVarsInitialized = false;
    ScreenOrientation lastOrientation = ScreenOrientation::Portrait;
    Vector2 lastResolution;
    Rect lastSafeArea;
};

void AnchorTo(RectTransform& rect, const Rect& pixels) {
    // Turns pixels into fractions of the screen. On a screen of 1000 by 2000, an area from (0,
    // 100) to (1000, 1900) gives the anchors (0, 0.05) and (1, 0.95).
    rect.SetAnchors({pixels.Min() / Screen::Size(), pixels.Max() / Screen::Size()});
}

/// The stored area is in pixels, so a window of a new size outdates it as a rotation does.
bool StoreSafeAreaIfScreenChanged() {
    SafeAreaState& state = Global<SafeAreaState>();
    if (state.lastScreenOrientation == Screen::Orientation() && state.lastScreenSize == Screen::Size())
        return false;
    // Assigning a fresh state runs the initializers again and so takes over the new orientation
    // and size.
    state = {};
    GameStage::Instance().SetNewSafeArea(Screen::SafeArea());
    return true;
}

} // namespace

Rect SafeArea::GetSafeArea() {
    return GameStage::Instance().SafeArea();
}

void SafeArea::ApplySafeArea(const Rect& area) {
    AnchorTo(RectTransform::Of(Owner()), area);
}

void SafeArea::OnCreate() {
    StoreSafeAreaIfScreenChanged();
    Refresh();
}

void SafeArea::OnUpdate() {
    if (StoreSafeAreaIfScreenChanged())
        Refresh();
}

void CanvasHelper::Describe(TypeBuilder<CanvasHelper>& type) {
    type.Field("safeAreaTransform", &CanvasHelper::safeAreaTransform);
}

Event<>& CanvasHelper::OnOrientationChange() {
    return Global<CanvasHelperState>().onOrientationChange;
}

Event<>& CanvasHelper::OnResolutionChange() {
    return Global<CanvasHelperState>().onResolutionChange;
}

bool CanvasHelper::IsLandscape() {
    return Global<CanvasHelperState>().isLandscape;
}

Vector2 CanvasHelper::GetCanvasSize() {
    return RectTransform::Of(Global<CanvasHelperState>().helpers.at(0)->Owner()).SizeDelta();
}

Vector2 CanvasHelper::GetSafeAreaSize() {
    for (const CanvasHelper* helper : Global<CanvasHelperState>().helpers)
        if (helper->safeAreaTransform)
            return helper->safeAreaTransform->SizeDelta();
    return GetCanvasSize();
}

void CanvasHelper::OrientationChanged() {
    CanvasHelperState& state = Global<CanvasHelperState>();
    // The new values are in place before the event is raised, so a listener that asks IsLandscape
    // gets the current answer.
    state.lastOrientation = Screen::Orientation();
    state.lastResolution = Screen::Size();
    state.isLandscape = state.lastOrientation == ScreenOrientation::LandscapeLeft ||
                        state.lastOrientation == ScreenOrientation::LandscapeRight;
    state.onOrientationChange.Raise();
}

void CanvasHelper::ResolutionChanged() {
    CanvasHelperState& state = Global<CanvasHelperState>();
    // Stores the new size and compares the old one with it in a single step. A call without a
    // change ends here and raises nothing.
    if (std::exchange(state.lastResolution, Screen::Size()) == Screen::Size())
        return;
    state.isLandscape = Screen::Width() > Screen::Height();
    state.onResolutionChange.Raise();
}

void CanvasHelper::SafeAreaChanged() {
    CanvasHelperState& state = Global<CanvasHelperState>();
    // The exchange remembers the new area, so a second call with the same area leaves the helpers
    // alone.
    if (std::exchange(state.lastSafeArea, Screen::SafeArea()) != Screen::SafeArea())
        for (CanvasHelper* helper : state.helpers)
            helper->ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() {
    if (safeAreaTransform)
        AnchorTo(*safeAreaTransform, Screen::SafeArea());
}

void CanvasHelper::OnCreate() {
    CanvasHelperState& state = Global<CanvasHelperState>();
    state.helpers.push_back(this);
    // The first helper takes the starting values and later ones keep what is stored. Without them
    // the zero resolution would differ from the real one, and the first update would report a
    // change that did not happen.
    if (std::exchange(state.screenChangeVarsInitialized, true))
        return;
    state.lastOrientation = Screen::Orientation();
    state.lastResolution = Screen::Size();
    state.lastSafeArea = Screen::SafeArea();
}

void CanvasHelper::OnUpdate() {
    const CanvasHelperState& state = Global<CanvasHelperState>();
    // One helper reports for all of them, or each change would raise its event once per helper.
    // When the first one is destroyed, OnDestroy removes it and the next in the list takes over.
    if (state.helpers.front() != this)
        return;
    if (!IsMobilePlatform)
        ResolutionChanged();
    else if (state.lastOrientation != Screen::Orientation())
        OrientationChanged();
}

void CanvasHelper::OnDestroy() {
    std::erase(Global<CanvasHelperState>().helpers, this);
}

} // namespace brisklane::game
