#include "game/hub/ServicesHub.h"

#include "game/audio/SoundsService.h"
#include "game/audio/VibrationService.h"
#include "game/data/PlayerDataService.h"
#include "game/data/PrefsService.h"
#include "game/flow/LevelService.h"
#include "game/gui/RateUsService.h"
#include "game/gui/ScreenServiceImpl.h"
#include "game/gui/VfxServiceImpl.h"
#include "game/ua/UaServiceImpl.h"

namespace brisklane::game {

ServicesHub::ServicesHub()
    : prefsService(std::make_shared<CustomPlayerPrefsService>()), screenService(std::make_shared<ScreenServiceImpl>()),
      uaService(std::make_shared<UaServiceImpl>()), vfxService(std::make_shared<VfxServiceImpl>()),
      vibrationService(std::make_shared<game::VibrationService>(prefsService)),
      soundsService(std::make_shared<SoundsServiceImpl>(prefsService)),
      playerDataService(std::make_shared<PlayerDataServiceImpl>(prefsService)),
      levelService(std::make_shared<LevelServiceImpl>(playerDataService)),
      rateUsService(std::make_shared<game::RateUsService>(prefsService, playerDataService, screenService)) {}

} // namespace brisklane::game
