/*
 * Keeps the Play Games settings in a scriptable singleton: the static getters read the shared
 * instance, and a fixed list names the Gradle dependencies.
 */
#pragma once

#include "core/util/ScriptableSingleton.h"
#include "platform/android/AndroidBuildSettings.h"

namespace brisklane::platform {

class QvGPGSSettings final : public core::ScriptableSingleton<QvGPGSSettings> {
public:
    // The quoted names are separate from the C++ ones, so renaming a member alone leaves its
    // described name as it was.
    static void Describe(TypeBuilder<QvGPGSSettings>& type) {
        type.Field("appId", &QvGPGSSettings::appId)
            .Field("webClientId", &QvGPGSSettings::webClientId)
            .Field("androidSettings", &QvGPGSSettings::androidSettings);
    }

    [[nodiscard]] static const std::string& AppId() { return Instance().appId; }
    [[nodiscard]] static const std::string& WebClientId() { return Instance().webClientId; }
    // Every element is a complete Gradle line with its own quotes.
    [[nodiscard]] static std::vector<std::string> DependenciesGradleElements() {
        return {"implementation 'com.google.android.gms:play-services-auth:16.0.1'",
                "implementation 'com.google.android.gms:play-services-games:17.0.0'",
                R"(implementation "androidx.fragment:fragment:1.1.0")"};
    }

    std::string appId;
    std::string webClientId;
    AndroidBuildSettings androidSettings;
};

} // namespace brisklane::platform
