#pragma once

#include "base/Delegate.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

class BaseScreen;

/// The only place that opens and closes screens and popups.
class IScreenService {
public:
    virtual ~IScreenService() = default;

    /// Closes every open screen first. Popups stay.
    virtual BaseScreen& ShowScreen(GuiElementType guiElementType) = 0;
    virtual void ShowPopup(GuiElementType guiElementType) = 0;
    /// Closes every open screen.
    virtual void HideCurrent() = 0;
    /// Closes every popup of that type.
    virtual void ClosePopup(GuiElementType guiElementType) = 0;

    virtual void ShowTransitionFade(float duration, Action<> onComplete = {}) = 0;
    virtual void HideTransitionFade(float duration, Action<> onComplete = {}) = 0;
};

} // namespace brisklane::game
