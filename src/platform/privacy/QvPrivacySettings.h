#pragma once

#include "core/util/ScriptableSingleton.h"
#include "platform/android/AndroidBuildSettings.h"

namespace brisklane::platform {

class QvPrivacySettings final : public core::ScriptableSingleton<QvPrivacySettings> {
public:
    /// What `VerifyAppId` accepts, for the authoring tools.
    static constexpr const char* AppIdFormatRegex = R"(^com\.[a-z0-9]+\.[a-z0-9]+$)";

    static void Describe(TypeBuilder<QvPrivacySettings>& type);

    /// Verified at the first read that passes.
    [[nodiscard]] static const std::string& AppId();
    /// These two are the development server's in a debug build, else the production server's.
    [[nodiscard]] static const std::string& SecretKey();
    [[nodiscard]] static std::string ServerUri();
    [[nodiscard]] static std::string TermsOfUseUri();

    /// Warns of an empty id, and raises `FormatError` for one that is not like "com.maker.game".
    static void VerifyAppId(const std::string& appId);

    [[nodiscard]] static std::vector<std::string> DependenciesGradleElements();
    [[nodiscard]] static std::vector<std::string> RepositoriesGradleElements();

    /// The bridges that are known to have a consent setter, for the authoring tools.
    std::vector<std::string> consentApiClassesNames{
        "QvAppsFlyerManager", "QvFirebaseManager", "QvTenjinManager",   "QvTapjoyManager",     "QvFacebookManager",
        "QvAdmobManager",     "QvTapdaqManager",   "QvAppLovinManager", "QvIronSourceManager", "QvAppodealManager",
        "AppLovinManager",    "QvAppseeManager",   "QvMaxManager",      "QvMintegralManager",  "QvMoPubManager"};
    std::string appID;
    std::string developmentSecretKey;
    std::string productionSecretKey;
    /// For these three see `OnlineServiceSettings::Resolve`.
    std::string developmentServerUri = "/privacy/api";
    std::string productionServerUri = "/privacy/api";
    std::string termsOfUseUri = "/terms_and_policy";
    /// The pause before a failed upload is sent again.
    float secondsForSendDataOnServer = 10;
    std::string publisherID = "pub-0000000000000000";
    float maxSecondsBeforeEeaLocationResponse = 2;
    float additionalDelayBeforeFirstGDPRPopup = -1;
    AndroidBuildSettings androidSettings;
    /// The classes whose `ConsentSetter` gets the decision. What follows a comma names a module, and is ignored.
    std::vector<std::string> consentApiClassesNamesIncludingAssemblies;

private:
    bool isAppIdVerified = false;
};

} // namespace brisklane::platform
