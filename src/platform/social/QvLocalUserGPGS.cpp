#include "platform/social/QvLocalUserGPGS.h"

#include "base/Global.h"
#include "platform/bridge/QvAndroidJavaCallback.h"

namespace brisklane::platform {

QvLocalUserGPGS& QvLocalUserGPGS::Instance() {
    return Global<QvLocalUserGPGS>();
}

void QvLocalUserGPGS::Authenticate(Action<bool> callback) {
    const auto onAnswer = [callback = std::move(callback)](bool success) {
        if (success)
            Instance().FetchProfile();
        callback(success);
    };
    java.CallStatic("QvLocalUserGPGSAuthenticate",
                    {QvAndroidJavaCallback::ProxyCallback(onAnswer, QvAndroidJavaCallback::OnJavaThread)});
}

bool QvLocalUserGPGS::Authenticated() const {
    return java.CallStatic<bool>("QvLocalUserGPGSIsAuthenticated");
}

bool QvLocalUserGPGS::Underage() const {
    return java.CallStatic<bool>("QvLocalUserGPGSIsUnderage");
}

QvUserProfileGPGS QvLocalUserGPGS::Profile() const {
    const std::scoped_lock lock(mutex);
    return profile;
}

void QvLocalUserGPGS::FetchProfile() {
    const auto json = java.CallStatic<std::string>("QvLocalUserGPGSGetCurrentPlayerJSON");
    if (const auto native = ParseNative<QvNativeUserProfile>(json)) {
        const std::scoped_lock lock(mutex);
        profile = QvUserProfileGPGS(*native);
    }
}

} // namespace brisklane::platform
