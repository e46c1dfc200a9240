#pragma once

#include "base/Delegate.h"
#include "engine/java/JavaClass.h"
#include "platform/social/QvNativeRecords.h"

#include <mutex>

namespace brisklane::platform {

struct QvUserProfileGPGS {
    QvUserProfileGPGS() = default;
    explicit QvUserProfileGPGS(const QvNativeUserProfile& native) : id(native.id), userName(native.displayName) {}

    std::string id;
    std::string userName;
    bool isFriend = false;
};

/// The player of this device. For the main thread and Java's own.
class QvLocalUserGPGS {
public:
    [[nodiscard]] static QvLocalUserGPGS& Instance();

    /// Calls back on a Java thread, after a success has filled the profile.
    void Authenticate(Action<bool> callback = {});
    [[nodiscard]] bool Authenticated() const;
    [[nodiscard]] bool Underage() const;
    [[nodiscard]] QvUserProfileGPGS Profile() const;

private:
    void FetchProfile();

    const JavaClass java{"com.quorvex.QvSocialGPGS.QvLocalUserGPGS"};
    mutable std::mutex mutex;
    QvUserProfileGPGS profile;
};

} // namespace brisklane::platform
