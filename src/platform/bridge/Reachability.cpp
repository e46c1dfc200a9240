/*
 * Supplies the network status from two sources that share one interface. The Android source asks
 * Java for the status and gives it a proxy for changes; the editor source converts the engine's
 * reachability and learns of changes from a polling coroutine. Both hand changes to the setter
 * given at construction.
 */
#include "platform/bridge/Reachability.h"

#include "platform/bridge/QvAndroidJavaCallback.h"
#include "platform/bridge/QvAndroidJavaSingletone.h"

namespace brisklane::platform {
namespace {

using Java = QvAndroidJavaSingletone<ReachabilityAndroid>;

constexpr auto ClassName = "QvNetworkReachability";
constexpr auto MethodInit = "QvNetworkReachabilityInit";
constexpr auto MethodGetNetworkStatus = "QvNetworkReachabilityNetworkStatus";

NetworkStatus NetworkStatusByType(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::ReachableViaCarrier: return NetworkStatus::ReachableViaWwan;
    case NetworkReachability::ReachableViaLocalNetwork: return NetworkStatus::ReachableViaWiFi;
    // Any value other than the two above counts as not reachable.
    default: return NetworkStatus::NotReachable;
    }
}

} // namespace

ReachabilityAndroid::ReachabilityAndroid(Action<NetworkStatus> networkStatusSetter) {
    // The setter is moved into the lambda and this object is not captured, so the proxy doesn't
    // depend on the object's lifetime. Java's number is cast directly, so its values must match
    // NetworkStatus.
    const auto onChanged = [setter = std::move(networkStatusSetter)](int status) { setter(NetworkStatus(status)); };
    // Must precede the first Java call, which fixes the class name; otherwise the name would be
    // taken from ReachabilityAndroid.
    Java::RegisterClassName(ClassName);
    Java::CallStatic(MethodInit,
                     {QvAndroidJavaCallback::ProxyCallback(onChanged, QvAndroidJavaCallback::OnJavaThread)});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() const {
    return NetworkStatus(Java::CallStatic<int>(MethodGetNetworkStatus));
}

void ReachabilityEditorHandler::Initialize(ReachabilityEditor& reachabilityEditor) {
    polling = Poll(&reachabilityEditor);
}

Task<> ReachabilityEditorHandler::Poll(ReachabilityEditor* reachability) {
    // Starts from the current state, so the setter hears of changes but not of the initial status;
    // GetNetworkStatus gives that.
    for (NetworkReachability seen = Application::InternetReachability();;) {
        co_await Delay(static_cast<int>(NetworkReachabilityCheckFrequency * 1000));
        // The exchange stores the new state and returns the old one for comparison. WiFi, WiFi,
        // carrier gives one report, at the third look. A change that is undone between two looks,
        // 1000 ms apart, goes unnoticed.
        if (const NetworkReachability now = Application::InternetReachability(); std::exchange(seen, now) != now)
            reachability->InternetReachabilityChanged(now);
    }
}

ReachabilityEditor::ReachabilityEditor(Action<NetworkStatus> networkStatusSetter)
    : networkStatusSetter(std::move(networkStatusSetter)) {
    // The coroutine keeps this object's address, so the editor must stay where it is while polling
    // runs.
    handler.Initialize(*this);
}

NetworkStatus ReachabilityEditor::GetNetworkStatus() const {
    return NetworkStatusByType(Application::InternetReachability());
}

void ReachabilityEditor::InternetReachabilityChanged(NetworkReachability reachability) const {
    networkStatusSetter(NetworkStatusByType(reachability));
}

} // namespace brisklane::platform
