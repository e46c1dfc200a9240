#include "platform/bridge/Reachability.h"

#include "engine/app/Application.h"
#include "platform/bridge/QvAndroidJavaCallback.h"
#include "platform/bridge/QvAndroidJavaSingletone.h"

namespace brisklane::platform {

using Java = QvAndroidJavaSingletone<ReachabilityAndroid>;

ReachabilityAndroid::ReachabilityAndroid(Action<NetworkStatus> networkStatusSetter) {
    const auto onChanged = [setter = std::move(networkStatusSetter)](int status) { setter(NetworkStatus(status)); };
    Java::RegisterClassName("QvNetworkReachability");
    Java::CallStatic("QvNetworkReachabilityInit",
                     {QvAndroidJavaCallback::ProxyCallback(onChanged, QvAndroidJavaCallback::OnJavaThread)});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() const {
    return NetworkStatus(Java::CallStatic<int>("QvNetworkReachabilityNetworkStatus"));
}

ReachabilityEditor::ReachabilityEditor(Action<NetworkStatus> networkStatusSetter)
    : polling(Poll(std::move(networkStatusSetter))) {}

NetworkStatus ReachabilityEditor::GetNetworkStatus() const {
    switch (Application::InternetReachability()) {
    case NetworkReachability::ReachableViaCarrier: return NetworkStatus::ReachableViaWwan;
    case NetworkReachability::ReachableViaLocalNetwork: return NetworkStatus::ReachableViaWiFi;
    default: return NetworkStatus::NotReachable;
    }
}

Task<> ReachabilityEditor::Poll(Action<NetworkStatus> networkStatusSetter) {
    for (NetworkStatus seen = GetNetworkStatus();;) {
        co_await Delay(static_cast<int>(NetworkReachabilityCheckFrequency * 1000));
        if (const NetworkStatus now = GetNetworkStatus(); std::exchange(seen, now) != now)
            networkStatusSetter(now);
    }
}

} // namespace brisklane::platform
