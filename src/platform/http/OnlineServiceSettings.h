#pragma once

#include "core/util/ScriptableSingleton.h"

#include <string>

namespace brisklane::platform {

/// Where the online services are, and the settings of those that have no asset of their own.
class OnlineServiceSettings final : public core::ScriptableSingleton<OnlineServiceSettings> {
public:
    static void Describe(TypeBuilder<OnlineServiceSettings>& type);

    /// Every service's address goes through this: one that starts with '/' lies under `baseUrl`, and any other stands
    /// as it is. Main thread only.
    [[nodiscard]] static std::string Resolve(const std::string& address);

    std::string baseUrl;
    std::string abTestEndpoint;
    std::string geoEndpoint;
    /// "user:password" in Base64.
    std::string geoAuthKey;
};

} // namespace brisklane::platform
