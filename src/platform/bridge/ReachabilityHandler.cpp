#include "platform/bridge/ReachabilityHandler.h"

#include "base/Global.h"
#include "platform/bridge/Reachability.h"

namespace brisklane::platform {

ReachabilityHandler& ReachabilityHandler::Instance() {
    struct Holder {
        ReachabilityHandler handler;
    };
    return Global<Holder>().handler;
}

ReachabilityHandler::ReachabilityHandler() {
    const ReachabilityAndroid reachability({this, &ReachabilityHandler::SetNetworkStatus});
    networkStatus = reachability.GetNetworkStatus();
}

void ReachabilityHandler::SetNetworkStatus(platform::NetworkStatus status) {
    if (networkStatus.exchange(status) != status)
        statusChanged.Raise(status);
}

} // namespace brisklane::platform
