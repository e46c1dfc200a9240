/*
 * Holds one reachability value that the Java side, the engine and web requests all follow. It is
 * atomic, so `Reachability` needs no lock and can be called from a method body that already holds
 * `mutex`.
 */
#include "desktop/phone/NetworkStandIn.h"

#include "engine/net/WebRequest.h"

namespace brisklane::desktop {

// The Java side numbers its three states as the engine does.
NetworkStandIn::NetworkStandIn(JavaThread& thread)
    : JavaStandIn(thread, "com.quorvex.QvNetworkReachability.QvNetworkReachability") {
    Define("QvNetworkReachabilityInit", [this](const Proxy& proxy) { onChanged = proxy; });
    Define("QvNetworkReachabilityNetworkStatus", [this] { return static_cast<int>(Reachability()); });
}

void NetworkStandIn::SetReachability(NetworkReachability value) {
    // Web requests are switched before the callback is posted, so an app that reacts to the news
    // at once meets the new state.
    WebRequest::SetOffline(value == NetworkReachability::NotReachable);
    const std::scoped_lock lock(mutex);
    reachability = value;
    thread.Answer(onChanged, {static_cast<int>(value)});
}

void NetworkStandIn::SetOnline(bool isOnline) {
    SetReachability(isOnline ? NetworkReachability::ReachableViaLocalNetwork : NetworkReachability::NotReachable);
}

} // namespace brisklane::desktop
