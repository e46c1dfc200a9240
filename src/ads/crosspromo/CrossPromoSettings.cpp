/*
 * Describes the module's settings to the mapper and builds the client of the promotions service
 * from them. The credentials come from CrossPromoSettings and the address from InternalSettings,
 * and both have to be filled in before a client can be made.
 */
#include "ads/crosspromo/CrossPromoSettings.h"

#include "ads/crosspromo/ApiClient.h"
#include "platform/http/OnlineServiceSettings.h"

namespace brisklane::ads {
namespace {

void Require(const std::string& value, const char* message) {
    if (value.empty())
        throw NullReferenceError(message);
}

} // namespace

void CrossPromoSettings::Credentials::Describe(TypeBuilder<Credentials>& type) {
    type.Field("AppId", &Credentials::appId).Field("SecretKey", &Credentials::secretKey);
}

void CrossPromoSettings::Describe(TypeBuilder<CrossPromoSettings>& type) {
    type.Field("version", &CrossPromoSettings::version)
        .Field("isDebug", &CrossPromoSettings::isDebug)
        .Field("androidSettings", &CrossPromoSettings::androidSettings)
        .Field("iosSettings", &CrossPromoSettings::iosSettings);
}

// Checks the endpoint, then the app id, then the key, so the error names the first one that is
// empty. AppId and SecretKey read the Android credentials. An error raised here passes through
// CrossPromoService::Initialize, which then stays uninitialized.
std::shared_ptr<IApiClient> CrossPromoSettings::CreateApiClient() const {
    const std::string& endpoint = InternalSettings::Instance().endpoint;
    Require(endpoint, "Endpoint is null or empty.");
    Require(AppId(), "AppId is null or empty.");
    Require(SecretKey(), "SecretKey is null or empty.");
    return std::make_shared<ApiClient>(platform::OnlineServiceSettings::Resolve(endpoint), AppId(), SecretKey());
}

void InternalSettings::Describe(TypeBuilder<InternalSettings>& type) {
    type.Field("testCampaignName", &InternalSettings::testCampaignName).Field("endpoint", &InternalSettings::endpoint);
}

} // namespace brisklane::ads
