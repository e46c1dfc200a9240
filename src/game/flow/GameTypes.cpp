#include "game/flow/GameTypes.h"

#include "game/data/IronsData.h"
#include "game/data/ObstaclesData.h"
#include "game/data/RateUsData.h"
#include "game/data/ScalesData.h"
#include "game/data/SoundsData.h"
#include "game/data/WearData.h"
#include "game/flow/LevelBootstrap.h"
#include "game/flow/LoaderScreen.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/Wardrobe.h"
#include "game/gui/GuiTypes.h"
#include "game/ironing/Cloth.h"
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
#include "game/ua/UaComponents.h"

namespace brisklane::game {

void RegisterGameTypes() {
    RegisterTypes<IronsData, ObstaclesData, RateUsData, ScaleData, ScalesData, SoundsData, ThemesData, WearData,
                  WearThemeData, ChangableClothItem>();
    RegisterTypes<SceneLoader, LoaderScreen, GameController, LevelBootstrap, Wardrobe, ClothAnimator,
                  PackingCameraMover>();
    RegisterTypes<Cloth, DrawIronMask, IroningCloth, IronTouchMotion, IroningZone, IronRaiseMotion, IronSteamController,
                  VfxDestroyController>();
    RegisterTypes<ObstacleItem, ObstacleContact, IronContact, ObstacleInfo, DirtObstacleInfo, ObstacleMotion,
                  ObstacleContactSound, ClothObstacleCollisionHandler, InvulnerabilityIron, CoffeeCupController,
                  CupLiquid>();
    RegisterTypes<Sound, SoundShining, IronMoveSound>();
    RegisterTypes<UaGraphicColor, UaShapeColor, UaObstacleColor, UaMeshColor, UaClothRotation,
                  UaTapPositionsPresenter>();
    RegisterGuiTypes();
}

} // namespace brisklane::game
