/*
 * Maps the service settings to their field names and completes relative addresses.
 */
#include "platform/http/OnlineServiceSettings.h"

namespace brisklane::platform {

void OnlineServiceSettings::Describe(TypeBuilder<OnlineServiceSettings>& type) {
    type.Field("baseUrl", &OnlineServiceSettings::baseUrl)
        .Field("abTestEndpoint", &OnlineServiceSettings::abTestEndpoint)
        .Field("geoEndpoint", &OnlineServiceSettings::geoEndpoint)
        .Field("geoAuthKey", &OnlineServiceSettings::geoAuthKey);
}

std::string OnlineServiceSettings::Resolve(const std::string& address) {
    if (!address.starts_with('/'))
        return address;
    const std::string& base = Instance().baseUrl;
    // The base "host/" and the address "/geo" give "host/geo". An empty base leaves the address
    // alone.
    return base.substr(0, base.find_last_not_of('/') + 1) + address;
}

} // namespace brisklane::platform
