/*
 * Binds the privacy settings to their stored names and gives access to the values that need work
 * before use. The application id is checked on reading, the key and server address are chosen by
 * IsDebugBuild, and both addresses pass through OnlineServiceSettings. The Gradle lists name what
 * an Android build needs for the consent library.
 */
#include "platform/privacy/QvPrivacySettings.h"

#include "core/util/CustomDebug.h"
#include "platform/http/OnlineServiceSettings.h"

namespace brisklane::platform {
namespace {

bool IsLowerCaseWord(const std::string& word) {
    // The test for emptiness is needed because find_first_not_of also returns npos for an empty
    // word, which would then pass.
    return !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos;
}

} // namespace

void QvPrivacySettings::Describe(TypeBuilder<QvPrivacySettings>& type) {
    using Self = QvPrivacySettings;
    // The first name differs from its member in its capital letter, so a name cannot be derived
    // from the member. isAppIdVerified is left out, as it describes only the running session.
    type.Field("ConsentApiClassesNames", &Self::consentApiClassesNames)
        .Field("appID", &Self::appID)
        .Field("developmentSecretKey", &Self::developmentSecretKey)
        .Field("productionSecretKey", &Self::productionSecretKey)
        .Field("developmentServerUri", &Self::developmentServerUri)
        .Field("productionServerUri", &Self::productionServerUri)
        .Field("termsOfUseUri", &Self::termsOfUseUri)
        .Field("secondsForSendDataOnServer", &Self::secondsForSendDataOnServer)
        .Field("publisherID", &Self::publisherID)
        .Field("maxSecondsBeforeEeaLocationResponse", &Self::maxSecondsBeforeEeaLocationResponse)
        .Field("additionalDelayBeforeFirstGDPRPopup", &Self::additionalDelayBeforeFirstGDPRPopup)
        .Field("androidSettings", &Self::androidSettings)
        .Field("consentApiClassesNamesIncludingAssemblies", &Self::consentApiClassesNamesIncludingAssemblies);
}

const std::string& QvPrivacySettings::AppId() {
    auto& settings = Instance();
    if (!settings.isAppIdVerified) {
        VerifyAppId(settings.appID);
        // Reached only if the check did not throw, so a malformed id raises the error again at
        // each read. An empty id counts as verified, and its warning appears here once.
        settings.isAppIdVerified = true;
    }
    return settings.appID;
}

const std::string& QvPrivacySettings::SecretKey() {
    return IsDebugBuild ? Instance().developmentSecretKey : Instance().productionSecretKey;
}

std::string QvPrivacySettings::ServerUri() {
    return OnlineServiceSettings::Resolve(IsDebugBuild ? Instance().developmentServerUri
                                                       : Instance().productionServerUri);
}

std::string QvPrivacySettings::TermsOfUseUri() {
    return OnlineServiceSettings::Resolve(Instance().termsOfUseUri);
}

void QvPrivacySettings::VerifyAppId(const std::string& appId) {
    if (appId.empty()) {
        core::CustomDebug::LogWarning("AppId in privacy plugin settings is empty!");
        return;
    }
    const auto words = Split(appId, '.');
    // "com.maker.game" passes. "com.maker.game.demo" fails with four words, "org.maker.game" on
    // its first word, and "com.Maker.game" on the capital letter. AppIdFormatRegex states the same
    // rule and must change together with this line.
    if (words.size() != 3 || words[0] != "com" || !std::ranges::all_of(words, IsLowerCaseWord))
        throw FormatError("AppId in privacy plugin settings has incorrect format!");
}

std::vector<std::string> QvPrivacySettings::DependenciesGradleElements() {
    return {"implementation 'com.google.android.ads.consent:consent-library:1.0.4'"};
}

std::vector<std::string> QvPrivacySettings::RepositoriesGradleElements() {
    // The consent library above is published in Google's Maven repository, so the two lists belong
    // together.
    return {"google()"};
}

} // namespace brisklane::platform
