/*
 * Binds the settings' fields to their serialized names, and builds from them the values for
 * initialization and the Gradle lines for the Android build.
 */
#include "platform/attribution/QvAppsFlyerSettings.h"

namespace brisklane::platform {

void QvAppsFlyerSettings::Describe(TypeBuilder<QvAppsFlyerSettings>& type) {
    type.Field("appID", &QvAppsFlyerSettings::appID)
        .Field("devKey", &QvAppsFlyerSettings::devKey)
        .Field("impressionEndpoint", &QvAppsFlyerSettings::impressionEndpoint)
        .Field("clickEndpoint", &QvAppsFlyerSettings::clickEndpoint)
        .Field("androidSettings", &QvAppsFlyerSettings::androidSettings);
}

AppsFlyerSettings QvAppsFlyerSettings::GetAppsFlyerSettings(std::optional<bool> isDebug) {
    // The strings are copied, so later changes to the singleton don't reach the result. An empty
    // isDebug is passed on for the constructor to resolve.
    return {AppID(), DevKey(), isDebug};
}

std::vector<std::string> QvAppsFlyerSettings::DependenciesGradleElements() {
    return {"implementation 'com.appsflyer:af-android-sdk:5.4.0'",
            "implementation 'com.android.installreferrer:installreferrer:1.1'"};
}

} // namespace brisklane::platform
