/*
 * Leaves a lost level through an interstitial, if there is one, and then the menu.
 */
#include "game/gui/LoseResultScreen.h"

#include "game/gui/GuiSupport.h"

namespace brisklane::game {

void LoseResultScreen::Describe(TypeBuilder<LoseResultScreen>& type) {
    type.Base<BaseScreen>().Field("closeButton", &LoseResultScreen::closeButton, Required());
}

void LoseResultScreen::OnCreate() {
    closeButton->OnClick.Subscribe(this, &LoseResultScreen::CloseButton_OnClick);
}

void LoseResultScreen::CloseButton_OnClick() {
    // Disabled first, so that a second tap cannot start the same way out again.
    closeButton->SetInteractable(false);
    ShowResultInterstitial({this, &ReturnToMenu});
}

} // namespace brisklane::game
