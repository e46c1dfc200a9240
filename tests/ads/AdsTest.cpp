#include "tests/ads/AdsTest.h"

#include "ads/AdsTypes.h"
#include "core/services/InitializationQueue.h"
#include "core/services/Services.h"
#include "platform/abtest/AbTestServiceSettings.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/attribution/AppsFlyerAnalyticsServiceImplementor.h"

namespace brisklane::tests {

using namespace core;
using namespace platform;

AdsTest::AdsTest() {
    RegisterAdsTypes();
    settings->advertisingInfo = player;
    settings->abTestData = {rules};
}

void AdsTest::Start() {
    const auto analytics = std::make_shared<AnalyticsManagerSettings>();
    analytics->services.push_back(
        std::make_shared<AppsFlyerAnalyticsServiceImplementor>(QvAppsFlyerSettings::GetAppsFlyerSettings()));
    const auto abTest = std::make_shared<AbTestServiceSettings>();
    abTest->projectName = "brisklane";
    abTest->SetTestData(rules, keys);
    // Goes to the front, so the mediation comes before networks that a test added earlier.
    settings->adServices.insert(settings->adServices.begin(),
                                std::make_shared<MoPubAdvertisingServiceImplementor>(keys));
    Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsManagerSettings>(analytics);
    Services::CreateServiceSingleton<IAbTestServiceSettings, AbTestServiceSettings>(abTest);
    Services::CreateServiceSingleton<IAdvertisingManagerSettings, AdvertisingManagerSettings>(settings);

    InitializationQueue::Instance()
        .SetOnComplete([this] { ++completions; })
        .SetOnError([this](IRegisterable&, InitializationStatus status) {
            // A warning does not count as a failure. The stepping below ends on a completion or a
            // counted failure.
            failures += status != InitializationStatus::Warning;
        })
        .Apply(InitializationQueueConfiguration::Instance());
    EXPECT_TRUE(StepUntil([this] {
        phone->activity.Press("ACCEPT");
        return completions + failures > 0;
    }));
    manager = dynamic_cast<AdvertisingManager*>(AdvertisingManager::Instance().get());
}

void AdsTest::Load(Ad ad) {
    phone->mediation.Load(ad);
    Settle();
}

void AdsTest::Close(Ad ad, SdkResult result) {
    phone->mediation.Close(ad, result);
    Settle();
}

void AdsTest::Request(AdModule module, const std::string& placement) {
    manager->TryShowAdByModule(module, placement, [this](AdActionResultType result) { results.push_back(result); });
    Settle();
}

std::vector<std::string> AdsTest::Events(std::string_view text) const {
    std::vector<std::string> matches;
    for (std::string event : java->AnalyticsEvents()) {
        // Cuts from the space before the id up to the next space. With the id last, the second
        // `find` gives `npos`, and `erase` stops at the end of the text.
        if (const size_t session = event.find(" session_id="); session != std::string::npos)
            event.erase(session, event.find(' ', session + 1) - session);
        if (event.find(text) != std::string::npos)
            matches.push_back(std::move(event));
    }
    return matches;
}

} // namespace brisklane::tests
