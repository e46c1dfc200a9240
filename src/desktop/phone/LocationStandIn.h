#pragma once

#include "desktop/phone/JavaStandIn.h"

namespace brisklane::desktop {

/// The check whether the device is in the European Economic Area.
class LocationStandIn final : JavaStandIn {
public:
    explicit LocationStandIn(JavaThread& thread);

    std::atomic<bool> isInEea = true;

private:
    bool wasAsked = false;
};

} // namespace brisklane::desktop
