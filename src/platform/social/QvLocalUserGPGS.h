#pragma once

#include "base/Delegate.h"
#include "engine/java/JavaClass.h"
#include "platform/social/QvNativeRecords.h"

#include <mutex>

namespace brisklane::engine {
class Texture;
}

namespace brisklane::platform {

enum class UserState { Online };

struct QvUserProfileGPGS {
    QvUserProfileGPGS() = default;
    explicit QvUserProfileGPGS(const QvNativeUserProfile& native) { CopyFields(native); }

    void CopyFields(const QvNativeUserProfile& nativeUserProfile);
    [[nodiscard]] UserState State() const { return UserState::Online; }

    std::string id;
    std::string userName;
    bool isFriend = false;
    /// Never loaded.
    std::shared_ptr<Texture> image;
};

/// The player of this device. For the main thread and Java's own.
class QvLocalUserGPGS {
public:
    /// The Java side has them; nothing here sends them.
    static constexpr const char* METHOD_LOAD_FRIENDS = "QvLocalUserGPGSLoadFriends";
    static constexpr const char* METHOD_FRIENDS = "QvLocalUserGPGSFriends";

    [[nodiscard]] static QvLocalUserGPGS& Instance();

    /// Calls back on a Java thread, after a success has filled the profile.
    void Authenticate(Action<bool> callback = {});
    [[nodiscard]] bool Authenticated() const;
    [[nodiscard]] bool Underage() const;
    [[nodiscard]] QvUserProfileGPGS Profile() const;

    /// These raise `NotSupportedError`.
    void Authenticate(const Action<bool, const std::string&>& callbackWithMessage);
    [[nodiscard]] std::vector<QvUserProfileGPGS> Friends() const;
    void LoadFriends(const Action<bool>& callback);

private:
    void FetchProfile();

    const JavaClass java{"com.quorvex.QvSocialGPGS.QvLocalUserGPGS"};
    mutable std::mutex mutex;
    QvUserProfileGPGS profile;
};

} // namespace brisklane::platform
