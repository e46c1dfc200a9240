#pragma once

#include "core/services/AbTestContracts.h"

namespace brisklane::ads {

/// Unit ids and network keys that replace the asset's. The fields' names are their A/B keys; an empty text or an absent
/// list replaces nothing.
class MoPubAbTestKeysData final : public core::IAbTestData {
public:
    static void Describe(TypeBuilder<MoPubAbTestKeysData>& type);

    std::string moPubRewardedVideoModuleId;
    std::string moPubInterstitialModuleId;
    std::string moPubBannerModuleId;
    std::string adColonyMoPubAdapterAppId;
    std::optional<std::vector<std::string>> adColonyMoPubAdapterAllZoneIds;
    std::string adMobMoPubAdapterApplicationId;
    bool adMobMoPubAdapterNpa = false;
    std::string applovinMoPubAdapterSdkKey;
    std::string chartboostMoPubAdapterAppId;
    std::string chartboostMoPubAdapterAppSignature;
    std::string ironSourceMoPubAdapterApplicationKey;
    std::string mintegralMoPubAdapterAppId;
    std::string mintegralMoPubAdapterAppKey;
    std::string engineAdsMoPubAdapterGameId;
    std::string vungleMoPubAdapterAppId;
    std::string tikTokMoPubAdapterAppKey;
};

} // namespace brisklane::ads
