#pragma once

#include "engine/ui/RectTransform.h"

namespace brisklane::game {

/// Fits its rectangle to the safe area that the game controller has stored. Made before there is one, it collapses.
class SafeArea final : public Component {
public:
    void Refresh() { ApplySafeArea(GetSafeArea()); }
    [[nodiscard]] static Rect GetSafeArea();
    void ApplySafeArea(const Rect& area);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Fits a rectangle to the device's safe area at the first frame. The oldest one also reports changes of the screen.
class CanvasHelper final : public Component {
public:
    static void Describe(TypeBuilder<CanvasHelper>& type);

    [[nodiscard]] static Event<>& OnOrientationChange();
    [[nodiscard]] static Event<>& OnResolutionChange();
    [[nodiscard]] static bool IsLandscape();

    /// These two raise an error while there is no helper.
    [[nodiscard]] static Vector2 GetCanvasSize();
    [[nodiscard]] static Vector2 GetSafeAreaSize();

    static void OrientationChanged();
    static void ResolutionChanged();
    static void SafeAreaChanged();
    void ApplySafeArea();

private:
    void OnCreate() override;
    void OnStart() override { ApplySafeArea(); }
    void OnUpdate() override;
    void OnDestroy() override;

    Handle<RectTransform> safeAreaTransform;
};

} // namespace brisklane::game
