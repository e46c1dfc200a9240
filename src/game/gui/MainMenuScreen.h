/*
 * Declares the main menu screen, whose own part is just the button that leads to the settings.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/gui/BaseScreen.h"

namespace brisklane::game {

class MainMenuScreen final : public BaseScreen {
public:
    static void Describe(TypeBuilder<MainMenuScreen>& type);

private:
    void OnCreate() override;
    void SettingsButton_OnClick();

    Handle<Button> settingsButton;
};

} // namespace brisklane::game
