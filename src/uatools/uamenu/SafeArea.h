#pragma once

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace brisklane::uatools::uamenu {

/// Keeps its rectangle on the part of the screen that nothing covers.
class SafeArea final : public Component {
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override {
        const Rect area = Screen::SafeArea();
        auto* panel = Owner().GetComponent<RectTransform>();
        if (panel && std::exchange(lastSafeArea, area) != area)
            panel->SetAnchors({area.Min() / Screen::Size(), area.Max() / Screen::Size()});
    }

    Rect lastSafeArea;
};

} // namespace brisklane::uatools::uamenu
