#include "platform/abtest/AbTestServiceSettings.h"

#include "core/services/Services.h"
#include "platform/http/OnlineServiceSettings.h"

namespace brisklane::platform {

AbTestServiceSettings::AbTestServiceSettings(std::optional<std::string> testManifestAssetPath)
    : endpoint(OnlineServiceSettings::Instance().abTestEndpoint),
      testManifestAssetPath(std::move(testManifestAssetPath)) {}

std::shared_ptr<abtest::IApiClient> AbTestServiceSettings::CreateApiClient() {
    if (!eventLogger)
        eventLogger = core::Services::AnalyticsManager();
    if (!eventLogger)
        Log::Warning("A/B test service requires analytics service. Please set it up before build release.");
    if (testManifestAssetPath)
        return std::make_shared<abtest::TestApiClient>(eventLogger, *testManifestAssetPath);
    return std::make_shared<abtest::WebApiClient>(eventLogger, OnlineServiceSettings::Resolve(endpoint),
                                                  AbTestServiceUtils::FormatProjectName(projectName));
}

std::string AbTestServiceUtils::FormatProjectName(std::string projectName) {
    constexpr std::string_view Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    // A character of several bytes becomes one underscore.
    std::erase_if(projectName, [](char c) { return (c & 0xC0) == 0x80; });
    std::ranges::replace_if(
        projectName, [&](char c) { return Allowed.find(c) == std::string_view::npos; }, '_');
    return projectName;
}

bool AbTestServiceUtils::IsValidProjectName(const std::string& projectName) {
    return projectName == FormatProjectName(projectName);
}

} // namespace brisklane::platform
