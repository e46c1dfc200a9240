#pragma once

#include "base/Task.h"
#include "platform/bridge/ReachabilityHandler.h"

namespace brisklane::platform {

/// A source of the network status. Each kind takes the setter to which it reports changes.
class Reachability {
public:
    virtual ~Reachability() = default;
    [[nodiscard]] virtual NetworkStatus GetNetworkStatus() const = 0;
};

/// Reports on a Java thread, and goes on doing so after this object is gone.
class ReachabilityAndroid final : public Reachability {
public:
    explicit ReachabilityAndroid(Action<NetworkStatus> networkStatusSetter);
    [[nodiscard]] NetworkStatus GetNetworkStatus() const override;
};

/// Polls the engine's own reachability, for where there is no Java side. Reports on the main thread.
class ReachabilityEditor final : public Reachability, public Trackable {
public:
    static constexpr float NetworkReachabilityCheckFrequency = 1;

    explicit ReachabilityEditor(Action<NetworkStatus> networkStatusSetter);
    [[nodiscard]] NetworkStatus GetNetworkStatus() const override;
    void StopChecking() { polling.Abandon(); }

private:
    Task<> Poll(Action<NetworkStatus> networkStatusSetter);

    Task<> polling;
};

} // namespace brisklane::platform
