/*
 * Signs the player in through the Java class and keeps a copy of the profile. A successful sign-in
 * fetches the profile first and then tells the caller, both on the Java thread, while Profile
 * hands out copies under the same mutex. Sign-in state and age are asked of Java at each call.
 */
#include "platform/social/QvLocalUserGPGS.h"

#include "base/Global.h"
#include "platform/bridge/QvAndroidJavaCallback.h"

namespace brisklane::platform {

// Takes displayName, not name, as the user name, and leaves isFriend and image as they were.
void QvUserProfileGPGS::CopyFields(const QvNativeUserProfile& nativeUserProfile) {
    id = nativeUserProfile.id;
    userName = nativeUserProfile.displayName;
}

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

void QvLocalUserGPGS::Authenticate(const Action<bool, const std::string&>&) {
    throw NotSupportedError("Signing in with a message is not implemented.");
}

std::vector<QvUserProfileGPGS> QvLocalUserGPGS::Friends() const {
    throw NotSupportedError("The list of friends is not implemented.");
}

void QvLocalUserGPGS::LoadFriends(const Action<bool>&) {
    throw NotSupportedError("Loading friends is not implemented.");
}

void QvLocalUserGPGS::FetchProfile() {
    // Asked before the lock is taken, so a reader of Profile does not wait for Java.
    const auto json = java.CallStatic<std::string>("QvLocalUserGPGSGetCurrentPlayerJSON");
    // An answer that cannot be parsed leaves the previous profile in place.
    if (const auto native = ParseNative<QvNativeUserProfile>(json)) {
        const std::scoped_lock lock(mutex);
        profile.CopyFields(*native);
    }
}

} // namespace brisklane::platform
