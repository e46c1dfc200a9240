#pragma once

#include "base/Task.h"
#include "engine/app/Application.h"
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

class ReachabilityEditor;

/// Polls the engine's own reachability and tells the editor of each change.
class ReachabilityEditorHandler final : public Trackable {
public:
    /// In seconds.
    static constexpr float NetworkReachabilityCheckFrequency = 1;

    /// The editor must outlive the polling.
    void Initialize(ReachabilityEditor& reachabilityEditor);
    void StopChecking() { polling.Abandon(); }

private:
    Task<> Poll(ReachabilityEditor* reachability);

    Task<> polling;
};

/// For where there is no Java side. Reports on the main thread.
class ReachabilityEditor final : public Reachability {
public:
    explicit ReachabilityEditor(Action<NetworkStatus> networkStatusSetter);
    [[nodiscard]] NetworkStatus GetNetworkStatus() const override;
    void InternetReachabilityChanged(NetworkReachability reachability) const;
    [[nodiscard]] ReachabilityEditorHandler& Handler() { return handler; }

private:
    Action<NetworkStatus> networkStatusSetter;
    ReachabilityEditorHandler handler;
};

} // namespace brisklane::platform
