#include "desktop/ModuleTypes.h"

#include "ads/AdsTypes.h"
#include "core/CoreTypes.h"
#include "desktop/PhoneOverlay.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "uatools/devmenu/DevMenuTypes.h"
#include "uatools/uamenu/UaMenuTypes.h"

namespace brisklane::desktop {

void RegisterModuleTypes() {
    RegisterRenderTypes();
    RegisterAnimationTypes();
    RegisterUiTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterVideoTypes();
    core::RegisterCoreTypes();
    platform::RegisterPlatformTypes();
    ads::RegisterAdsTypes();
    uatools::devmenu::RegisterDevMenuTypes();
    uatools::uamenu::RegisterUaMenuTypes();
    game::RegisterGameTypes();
    RegisterTypes<PhoneOverlay>();
}

} // namespace brisklane::desktop
