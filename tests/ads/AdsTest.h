#pragma once

#include "ads/manager/AdvertisingManager.h"
#include "ads/mediation/MoPubAdvertisingServiceImplementor.h"
#include "tests/platform/support/PhoneTest.h"

namespace brisklane::tests {

using namespace ads;
using Ad = desktop::MediationStandIn::Ad;
using SdkResult = desktop::MediationStandIn::Result;
using Results = std::vector<AdActionResultType>;

struct PlayerInfo final : core::IAdvertisingNecessaryInfo {
    [[nodiscard]] bool IsPersonalDataDeleted() const override { return isDeleted; }
    [[nodiscard]] int CurrentPlayerLevel() const override { return level; }

    bool isDeleted = false;
    int level = 1;
};

/// Runs the whole shipped start-up queue, with the mediation as the first ad network.
class AdsTest : public PhoneTest {
protected:
    AdsTest();

    /// Accepts the consent dialogs, and steps until the queue has completed or failed.
    void Start();
    /// Frames enough for an answer of the phone to arrive.
    void Settle() { Step(3); }
    void Load(Ad ad);
    void Close(Ad ad, SdkResult result = SdkResult::Success);
    /// The answers gather in `results`.
    void Request(AdModule module, const std::string& placement = "Default");
    [[nodiscard]] Results TakeResults() { return std::exchange(results, {}); }
    [[nodiscard]] bool IsAvailable(AdModule module, const std::string& placement = "Default") const {
        return manager->IsAdModuleByPlacementAvailable(module, placement);
    }
    /// The analytics events that hold the text, without their session ids.
    [[nodiscard]] std::vector<std::string> Events(std::string_view text) const;

    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
    std::shared_ptr<DefaultAdvertisingTestData> rules = std::make_shared<DefaultAdvertisingTestData>();
    std::shared_ptr<MoPubAbTestKeysData> keys = std::make_shared<MoPubAbTestKeysData>();
    /// A test adds its other networks and records before `Start`.
    std::shared_ptr<AdvertisingManagerSettings> settings = std::make_shared<AdvertisingManagerSettings>();

    Handle<AdvertisingManager> manager;
    int completions = 0;
    int failures = 0;
    Results results;
};

} // namespace brisklane::tests
