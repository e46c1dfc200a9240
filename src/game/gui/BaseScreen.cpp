/*
 * Gives screens their opening and hiding animations through animator triggers, and switches the
 * whole screen object on or off with the UA setting for the GUI.
 */
#include "game/gui/BaseScreen.h"

#include "engine/animation/Animator.h"
#include "game/hub/IUaService.h"
#include "game/hub/ServicesHub.h"

namespace brisklane::game {

void BaseScreen::Show(game::GuiElementType type) {
    guiElementType = type;
    SetTrigger("GuiScreensWinResultStart");
}

// Only starts the animation; the object stays until it is closed.
void BaseScreen::AnimateHide() {
    SetTrigger("GuiScreensWinResultHide");
}

void BaseScreen::Close() {
    Owner().DestroyNow();
}

void BaseScreen::OnStart() {
    IUaService& uaService = ServicesHub::Instance().UaService();
    uaService.OnSettingsUpdated.Subscribe(this, &BaseScreen::UaService_OnSettingsUpdated);
    // The subscription reports later changes, so the current setting is applied by hand.
    UaService_OnSettingsUpdated(uaService);
}

void BaseScreen::SetTrigger(std::string_view trigger) {
    if (auto* animator = Owner().GetComponent<Animator>())
        animator->SetTrigger(trigger);
}

IScreenService& BaseScreen::ScreenService() {
    return ServicesHub::Instance().ScreenService();
}

void BaseScreen::UaService_OnSettingsUpdated(const IUaService& sender) {
    Owner().SetActive(sender.IsGuiEnabled());
}

} // namespace brisklane::game
