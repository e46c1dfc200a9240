#pragma once

#include "game/gui/BaseScreen.h"

namespace brisklane::game {

class ScreenServiceImpl final : public IScreenService {
public:
    BaseScreen& ShowScreen(GuiElementType guiElementType) override;
    void ShowPopup(GuiElementType guiElementType) override;
    void HideCurrent() override;
    void ClosePopup(GuiElementType guiElementType) override;
    void ShowTransitionFade(float duration, Action<> onComplete = {}) override;
    void HideTransitionFade(float duration, Action<> onComplete = {}) override;

    /// Null for a value that is neither a screen nor a popup.
    [[nodiscard]] static Transform* GetGuiRoot(GuiElementType guiElementType);

private:
    static BaseScreen& Open(GuiElementType guiElementType);

    /// Both in the order shown.
    std::vector<Handle<BaseScreen>> screens;
    std::vector<Handle<BaseScreen>> popups;
};

} // namespace brisklane::game
