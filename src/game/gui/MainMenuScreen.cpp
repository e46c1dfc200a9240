/*
 * Opens the settings from the main menu.
 */
#include "game/gui/MainMenuScreen.h"

namespace brisklane::game {

void MainMenuScreen::Describe(TypeBuilder<MainMenuScreen>& type) {
    type.Base<BaseScreen>().Field("settingsButton", &MainMenuScreen::settingsButton, Required());
}

void MainMenuScreen::OnCreate() {
    settingsButton->OnClick.Subscribe(this, &MainMenuScreen::SettingsButton_OnClick);
}

void MainMenuScreen::SettingsButton_OnClick() {
    // The menu is hidden before the popup is asked for, so the popup does not open over it.
    ScreenService().HideCurrent();
    ScreenService().ShowPopup(game::GuiElementType::SettingsPopup);
}

} // namespace brisklane::game
