/*
 * Holds the attribution configuration in two forms. The singleton keeps the configured keys,
 * endpoints and Android build settings; the small struct is a copy of the part that one
 * initialization needs, with the debug choice already settled. QvAppsFlyerManager takes the struct
 * to start and reads the endpoints from the singleton at each tracking call.
 */
#pragma once

#include "core/util/ScriptableSingleton.h"
#include "platform/android/AndroidBuildSettings.h"

namespace brisklane::platform {

struct AppsFlyerSettings {
    // Leaves debugging off even in a debug build, unlike the constructor below.
    AppsFlyerSettings() = default;
    /// Without `isDebug`, debugging follows the build.
    AppsFlyerSettings(std::string appId, std::string devKey, std::optional<bool> isDebug = {})
        : applicationIdentifier(std::move(appId)), developerKey(std::move(devKey)),
          isDebugEnabled(isDebug.value_or(IsDebugBuild)) {}

    std::string applicationIdentifier;
    std::string developerKey;
    bool isDebugEnabled = false;
};

class QvAppsFlyerSettings final : public core::ScriptableSingleton<QvAppsFlyerSettings> {
public:
    static void Describe(TypeBuilder<QvAppsFlyerSettings>& type);

    // This and DevKey return references into the singleton, so a caller that needs a lasting value
    // should copy it.
    [[nodiscard]] static const std::string& AppID() { return Instance().appID; }
    [[nodiscard]] static const std::string& DevKey() { return Instance().devKey; }
    [[nodiscard]] static AppsFlyerSettings GetAppsFlyerSettings(std::optional<bool> isDebug = {});
    [[nodiscard]] static std::vector<std::string> DependenciesGradleElements();

    std::string appID;
    std::string devKey;
    /// The cross-promotion tracking addresses; see `OnlineServiceSettings::Resolve`.
    std::string impressionEndpoint;
    std::string clickEndpoint;
    AndroidBuildSettings androidSettings;
};

} // namespace brisklane::platform
