/*
 * Declares the screen for a lost level, whose single button is the way back to the menu.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/gui/BaseScreen.h"

namespace brisklane::game {

class LoseResultScreen final : public BaseScreen {
public:
    static void Describe(TypeBuilder<LoseResultScreen>& type);

private:
    void OnCreate() override;
    void CloseButton_OnClick();

    Handle<Button> closeButton;
};

} // namespace brisklane::game
