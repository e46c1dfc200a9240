/*
 * Gives content names for the game's component and asset types, and gives ServicesHub the function
 * that builds its services. RegisterGameTypes passes only that function's address, so no service
 * is built by this code until the hub calls it. MakeServices then creates the services in
 * dependency order and shares single instances of the prefs, screens and player data among those
 * that need them.
 */
#include "game/flow/GameTypes.h"

#include "game/audio/SoundsService.h"
#include "game/audio/VibrationService.h"
#include "game/data/IronsData.h"
#include "game/data/ObstaclesData.h"
#include "game/data/PlayerDataService.h"
#include "game/data/PrefsService.h"
#include "game/data/RateUsData.h"
#include "game/data/ScalesData.h"
#include "game/data/SoundsData.h"
#include "game/data/WearData.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelBootstrap.h"
#include "game/flow/LevelService.h"
#include "game/flow/LoaderScreen.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/Wardrobe.h"
#include "game/gui/GuiTypes.h"
#include "game/gui/RateUsService.h"
#include "game/gui/ScreenServiceImpl.h"
#include "game/gui/VfxServiceImpl.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/ClothAnimator.h"
#include "game/ironing/ClothObstacleCollisionHandler.h"
#include "game/ironing/CupIron.h"
#include "game/ironing/IronRaiseMotion.h"
#include "game/ironing/IronTouchMotion.h"
#include "game/ironing/IroningCloth.h"
#include "game/ironing/SceneSounds.h"
#include "game/obstacles/InvulnerabilityIron.h"
#include "game/obstacles/ObstacleContactSound.h"
#include "game/obstacles/ObstacleItem.h"
#include "game/obstacles/ObstacleMotion.h"
#include "game/obstacles/ReplayController.h"
#include "game/ua/UaComponents.h"
#include "game/ua/UaServiceImpl.h"

namespace brisklane::game {
namespace {

// The order follows the constructors: a service must exist before another is built on it. Prefs,
// screens and player data stay in locals because later services take them as arguments, so the hub
// and those services hold the same object.
void MakeServices(ServicesHub& hub) {
    const auto prefs = std::make_shared<CustomPlayerPrefsService>();
    const auto screens = std::make_shared<ScreenServiceImpl>();
    hub.SetPrefsService(prefs);
    hub.SetScreenService(screens);
    hub.SetUaService(std::make_shared<UaServiceImpl>());
    hub.SetVfxService(std::make_shared<VfxServiceImpl>());
    hub.SetVibrationService(std::make_shared<game::VibrationService>(prefs));
    hub.SetSoundsService(std::make_shared<SoundsServiceImpl>(prefs));
    // Built on the prefs, and needed in turn by the level service and the rate-us service, so it
    // cannot move below either.
    const auto playerData = std::make_shared<PlayerDataServiceImpl>(prefs);
    hub.SetPlayerDataService(playerData);
    hub.SetLevelService(std::make_shared<LevelServiceImpl>(playerData));
    hub.SetRateUsService(std::make_shared<game::RateUsService>(prefs, playerData, screens));
}

} // namespace

void RegisterGameTypes() {
    ServicesHub::SetMaker(&MakeServices);
    // A component or asset that content is to name needs an entry in one of these lists.
    // LevelDirector has none: its constructor takes a LevelDef, so code has to create it.
    RegisterTypes<IronsData, ObstaclesData, RateUsData, ScaleData, ScalesData, SoundsData, ThemesData, WearData,
                  WearThemeData, ChangableClothItem>();
    RegisterTypes<SceneLoader, LoaderScreen, GameController, LevelBootstrap, Wardrobe, ClothAnimator,
                  PackingCameraMover>();
    RegisterTypes<Cloth, DrawIronMask, IroningCloth, IronTouchMotion, IroningZone, IronRaiseMotion, IronSteamController,
                  VfxDestroyController>();
    RegisterTypes<ObstacleItem, ObstacleContact, IronContact, ObstacleInfo, DirtObstacleInfo, ObstacleMotion,
                  ObstacleContactSound, ClothObstacleCollisionHandler, InvulnerabilityIron, CoffeeCupController,
                  CupLiquid, ReplayController>();
    RegisterTypes<Sound, SoundShining, IronMoveSound>();
    RegisterTypes<UaGraphicColor, UaShapeColor, UaObstacleColor, UaMeshColor, UaClothRotation,
                  UaTapPositionsPresenter>();
    // Screens and other interface types are listed by their own function, so a new one belongs
    // there.
    RegisterGuiTypes();
}

} // namespace brisklane::game
