#pragma once

#include "ads/manager/AdvertisingSettings.h"

namespace brisklane::ads {

/// The rule of each placement.
class AdvertisingPlacementsController {
public:
    /// A known name gets the new rule, with a warning.
    void AddPlacement(const core::AdvertisingPlacement& placement);
    /// A module whose only placement is "Default" serves every name with it.
    [[nodiscard]] bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& name) const;

private:
    OrderedMap<AdModule, OrderedMap<std::string, Delegate<bool(const std::string&)>>> advertisingPlacements;
};

class AdsRewardedVideoPlacementsController {
public:
    explicit AdsRewardedVideoPlacementsController(const IAbTestRewardSettingsData& data)
        : remoteRewardsSettings(data.GetRewardsSettings()) {}

    /// Raises `ArgumentError` for an unknown placement or a level below 1.
    [[nodiscard]] core::RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement,
                                                                            int level) const;

private:
    OrderedMap<std::string, RewardSettings> remoteRewardsSettings;
};

} // namespace brisklane::ads
