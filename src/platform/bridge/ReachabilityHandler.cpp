#include "platform/bridge/ReachabilityHandler.h"

#include "base/Global.h"
#include "platform/bridge/Reachability.h"

namespace brisklane::platform {

ReachabilityHandler& ReachabilityHandler::Instance() {
    struct Holder {
        std::mutex mutex;
        std::unique_ptr<ReachabilityHandler> handler;
    };
    // Not the global itself, whose constructor would call Java while it holds the lock of all globals.
    auto& holder = Global<Holder>();
    const std::scoped_lock lock(holder.mutex);
    if (!holder.handler)
        holder.handler.reset(new ReachabilityHandler());
    return *holder.handler;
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
