/*
 * Holds what the A/B test service needs to start and builds its API client. The records set by the
 * game are handed out as a plain list, and CreateApiClient picks between the content-backed and
 * the web client.
 */
#include "platform/abtest/AbTestServiceSettings.h"

#include "core/services/Services.h"
#include "platform/http/OnlineServiceSettings.h"

namespace brisklane::platform {

// The endpoint is copied at construction, so a later change to the shared settings does not reach
// this object.
AbTestServiceSettings::AbTestServiceSettings(std::optional<std::string> testManifestAssetPath)
    : endpoint(OnlineServiceSettings::Instance().abTestEndpoint),
      testManifestAssetPath(std::move(testManifestAssetPath)) {}

std::vector<std::shared_ptr<core::IAbTestData>> AbTestServiceSettings::TestData() const {
    std::vector<std::shared_ptr<core::IAbTestData>> records;
    for (const auto& [type, record] : testsData)
        records.push_back(record);
    return records;
}

// The logger found here is kept for later calls. A test asset path wins over the server, and then
// endpoint, project name and timeout go unused.
std::shared_ptr<abtest::IApiClient> AbTestServiceSettings::CreateApiClient() {
    if (!eventLogger)
        eventLogger = core::Services::AnalyticsManager();
    if (!eventLogger)
        Log::Warning("A/B test service requires analytics service. Please set it up before build release.");
    if (testManifestAssetPath)
        return std::make_shared<abtest::TestApiClient>(eventLogger, *testManifestAssetPath);
    std::optional<std::chrono::seconds> timeout;
    if (const int seconds = ManifestRequestingTimeout(); seconds > 0)
        timeout = std::chrono::seconds(seconds);
    return std::make_shared<abtest::WebApiClient>(eventLogger, OnlineServiceSettings::Resolve(endpoint),
                                                  AbTestServiceUtils::FormatProjectName(projectName), timeout);
}

} // namespace brisklane::platform
