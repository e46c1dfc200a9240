#pragma once

#include "ads/manager/AdModules.h"
#include "base/OrderedMap.h"

namespace brisklane::ads {

class AdvertisingManagerSettings final : public core::IAdvertisingManagerSettings {};

/// The least seconds between two availability events of one module and placement. A module without an entry sends none.
using AvailabilityIntervals = OrderedMap<AdModule, float>;

/// The ad rules. The fields' names are their A/B keys, and the manager reads them anew for every decision.
class IInGameAdvertisingAbTestData : public core::IAdvertisingAbTestData {
public:
    static void Describe(TypeBuilder<IInGameAdvertisingAbTestData>& type);

    AvailabilityIntervals advertisingAvailabilityEventInfo;
    /// The player's level must be above these.
    int minLevelForBannerShowing = 0;
    int minLevelForInterstitialShowing = 0;
    /// Seconds since any full-screen ad was hidden.
    float delayBetweenInterstitials = 0;
    bool isNeedShowInterstitialBeforeResult = false;
    bool isNeedShowInterstitialAfterResult = false;
    bool isNeedShowInterstitialAfterBackground = false;
    bool isNeedShowInactivityInterstitial = false;
    /// Seconds without a touch.
    float delayBetweenInactivityInterstitials = 0;
    bool isNeedShowSettingsOpenInterstitials = false;
    bool isNeedShowSettingsCloseInterstitials = false;
    bool isNeedShowGalleryOpenInterstitials = false;
    bool isNeedShowGalleryCloseInterstitials = false;
    bool isNeedShowInGameRestartInterstitial = false;
    bool isNeedShow9ChestInterstitial = false;
};

class DefaultAdvertisingTestData final : public IInGameAdvertisingAbTestData {
public:
    DefaultAdvertisingTestData();
    static void Describe(TypeBuilder<DefaultAdvertisingTestData>& type);
};

/// How a rewarded placement is offered, level by level: first the main list, then the loop over and over. The entries
/// are `RewardedVideoShowingAdsState` values.
struct RewardSettings {
    static void Describe(TypeBuilder<RewardSettings>& type);
    [[nodiscard]] static RewardSettings Default() { return {{0, 2, 0, 1}, {1, 0}, 50}; }

    std::vector<int> rewardedMain;
    std::vector<int> rewardedLoop;
    float rewardValue = 0;
};

class IAbTestRewardSettingsData : public core::IAdvertisingAbTestData {
public:
    /// By placement name.
    [[nodiscard]] virtual OrderedMap<std::string, RewardSettings> GetRewardsSettings() const = 0;
};

} // namespace brisklane::ads
