/*
 * Registers the GUI components by type in one call, grouped roughly into screens, popups,
 * controllers, progress parts, buttons and layout. It includes the header of each group because
 * the templates need the complete types.
 */
#include "game/gui/GuiTypes.h"

#include "game/gui/Effects.h"
#include "game/gui/FloatingMessage.h"
#include "game/gui/GameLaunchScreenController.h"
#include "game/gui/GameScreen.h"
#include "game/gui/LoseResultScreen.h"
#include "game/gui/MainMenuScreen.h"
#include "game/gui/NoticePopups.h"
#include "game/gui/RateUsPopups.h"
#include "game/gui/RequestVideoShowController.h"
#include "game/gui/SafeArea.h"
#include "game/gui/SettingsPopupScreen.h"
#include "game/gui/WinResultScreen.h"
#include "game/hub/GuiFadeController.h"

namespace brisklane::game {

// A new component that content is to name has to join one of these lists. The abstract step
// between a popup and BaseScreen is described through Base in the popup's own Describe.
void RegisterGuiTypes() {
    RegisterTypes<BaseScreen, MainMenuScreen, GameScreen, WinResultScreen, LoseResultScreen>();
    RegisterTypes<SettingsPopupScreen, MessagePopup, NoInternetPopup, RateUsPopupScreen, RateUsFeedbackPopupScreen>();
    RegisterTypes<GameLaunchScreenController, GuiFadeController, RequestVideoShowController, GameResultVfxController>();
    RegisterTypes<WearIroningProgress, WearElementProgress, FloatingMessage, IronProgressReceive, IronPreviewRotate>();
    RegisterTypes<SettingButton, SwitchSettingButton, ButtonSound, ButtonScaleBehaviour, AdsButton, AnimationTrigger>();
    RegisterTypes<SafeArea, CanvasHelper>();
}

} // namespace brisklane::game
