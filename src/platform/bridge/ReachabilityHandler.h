#pragma once

#include "base/Event.h"

namespace brisklane::platform {

enum class NetworkStatus { NotReachable, ReachableViaWwan, ReachableViaWiFi };

/// The network status, as the Java side reports it.
class ReachabilityHandler final : public Trackable {
public:
    /// The first call asks the Java side.
    [[nodiscard]] static ReachabilityHandler& Instance();

    /// Safe on any thread.
    [[nodiscard]] platform::NetworkStatus NetworkStatus() const { return networkStatus; }
    /// Raised on a Java thread, and only for a change.
    [[nodiscard]] Event<platform::NetworkStatus>& NetworkReachabilityStatusChanged() { return statusChanged; }

private:
    ReachabilityHandler();
    void SetNetworkStatus(platform::NetworkStatus status);

    Event<platform::NetworkStatus> statusChanged;
    std::atomic<platform::NetworkStatus> networkStatus = platform::NetworkStatus::NotReachable;
};

} // namespace brisklane::platform
