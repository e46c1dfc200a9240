#pragma once

#include "core/util/ScriptableSingleton.h"

namespace brisklane::platform {

/// What the build server wrote into "Resources/jenkins_build_info.json", if it wrote one. Main thread only.
class BuildInfo {
public:
    static constexpr const char* BuildNumberKey = "BuildNumber";

    /// Read once. An unreadable file raises, and is tried again by the next call.
    [[nodiscard]] static const OrderedMap<std::string, std::string>& BuildInfoDictionary();
    /// Empty for a missing key.
    [[nodiscard]] static std::string GetInfoByKey(std::string_view key);
};

/// The app's identity on each platform. The static reads give Android's.
class TargetSettings final : public core::ScriptableSingleton<TargetSettings> {
public:
    struct Identity {
        static void Describe(TypeBuilder<Identity>& type);

        std::string applicationIdentifier;
        std::string applicationName;
        std::string applicationCompany;
        std::string engineProjectId;
        std::string versionName;
    };

    static void Describe(TypeBuilder<TargetSettings>& type);

    [[nodiscard]] static std::string ApplicationIdentifier() { return Android().applicationIdentifier; }
    [[nodiscard]] static std::string ApplicationName() { return Android().applicationName; }
    [[nodiscard]] static std::string ApplicationCompany() { return Android().applicationCompany; }
    [[nodiscard]] static std::string EngineProjectId() { return Android().engineProjectId; }
    [[nodiscard]] static std::string VersionName() { return Android().versionName; }

private:
    static const Identity& Android() { return Instance().androidSettings; }

    Identity iosSettings;
    Identity androidSettings;
};

} // namespace brisklane::platform
