#pragma once

#include "desktop/phone/JavaStandIn.h"

namespace brisklane::desktop {

/// The attribution SDK. It starts, reports an organic install and sends its events nowhere.
class AttributionStandIn final : JavaStandIn {
public:
    AttributionStandIn(JavaThread& thread, std::string userId);

    /// What the start reports: 1 is success, 2 failure.
    std::atomic<int> startStatus = 1;
    /// Sets the campaign that brought the player, and reports it again if the SDK has started.
    void SetCampaign(std::string name);

private:
    std::string campaign;
    Proxy onConversionData;
};

} // namespace brisklane::desktop
