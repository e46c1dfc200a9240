#pragma once

#include "desktop/phone/JavaStandIn.h"
#include "engine/app/Device.h"

namespace brisklane::desktop {

/// The one network switch: it sets what the Java side and the engine report, and whether web requests get through.
class NetworkStandIn final : JavaStandIn {
public:
    explicit NetworkStandIn(JavaThread& thread);

    [[nodiscard]] NetworkReachability Reachability() const { return reachability; }
    void SetReachability(NetworkReachability value);
    void SetOnline(bool isOnline);

private:
    std::atomic<NetworkReachability> reachability = NetworkReachability::ReachableViaLocalNetwork;
    Proxy onChanged;
};

} // namespace brisklane::desktop
