#pragma once

#include "desktop/phone/ActivityStandIn.h"
#include "desktop/phone/AttributionStandIn.h"
#include "desktop/phone/DeviceStandIn.h"
#include "desktop/phone/FoundationStandIn.h"
#include "desktop/phone/InstalledAppsStandIn.h"
#include "desktop/phone/LocationStandIn.h"
#include "desktop/phone/MediationStandIn.h"
#include "desktop/phone/NetworkStandIn.h"
#include "desktop/phone/NotificationStandIn.h"
#include "desktop/phone/PlayGamesStandIn.h"

namespace brisklane::desktop {

/// Stands in for the phone: its Java classes, and the engine's device. Make it with `runtime.Attach<Phone>()`; the
/// members are there for tests to script. To stand in for another Java class, add a `JavaStandIn` here.
class Phone final : public Trackable {
public:
    Phone();

    JavaThread thread;
    ActivityStandIn activity{thread};
    FoundationStandIn foundation{thread};
    NetworkStandIn network{thread};
    DeviceStandIn device{thread, network};
    InstalledAppsStandIn installedApps{thread};
    LocationStandIn location{thread};
    AttributionStandIn attribution{thread, device.Info().uniqueIdentifier};
    MediationStandIn mediation{thread};
    NotificationStandIn notifications{thread};
    PlayGamesStandIn playGames{thread};
};

} // namespace brisklane::desktop
