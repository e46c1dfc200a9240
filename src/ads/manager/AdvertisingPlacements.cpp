/*
 * Decides whether a named placement of an ad module may be used now, and which offer state and
 * reward a rewarded placement has at a given level. The stored rules are asked afresh for each
 * query, while the reward settings are the copy taken at construction.
 */
#include "ads/manager/AdvertisingPlacements.h"

#include "core/util/CustomDebug.h"

namespace brisklane::ads {

void AdvertisingPlacementsController::AddPlacement(const core::AdvertisingPlacement& placement) {
    auto& checkers = advertisingPlacements[placement.placementModule];
    if (checkers.Contains(placement.placementName))
        core::CustomDebug::LogWarningFormat("Update {0} placement {1} availability",
                                            EnumName(placement.placementModule), placement.placementName);
    checkers[placement.placementName] = placement.placementAvailabilityChecker;
}

bool AdvertisingPlacementsController::IsAdModuleByPlacementAvailable(AdModule module, const std::string& name) const {
    if (const auto* checkers = advertisingPlacements.Find(module)) {
        const auto* checker = checkers->Find(name);
        // The fallback ends as soon as the module has a second name: with "Default" and "Shop"
        // stored, a query for "Menu" gives false.
        if (!checker && checkers->size() == 1)
            checker = checkers->Find(core::AdPlacementType::DefaultPlacement);
        // The rule gets the requested name, also when it is the default one that answers.
        if (checker)
            return (*checker)(name);
    }
    core::CustomDebug::LogFormat("Can't find {0} placement for {1}", EnumName(module), name);
    return false;
}

core::RewardedVideoPlacementSettings
AdsRewardedVideoPlacementsController::GetPlacementSettings(const std::string& placement, int level) const {
    const RewardSettings* settings = remoteRewardsSettings.Find(placement);
    if (!settings)
        throw ArgumentError("Placement " + placement + " is not valid");
    if (level <= 0)
        throw ArgumentError("Not valid level for " + placement);

    // Unpacked by position, so the fields of `RewardSettings` must keep their order.
    const auto& [main, loop, reward] = *settings;
    // With main {0, 2, 0, 1} and loop {1, 0}, level 4 gives main[3] = 1, level 5 gives loop[0] = 1
    // and level 6 gives loop[1] = 0. Without a loop, the levels past the main list give 0.
    const auto index = static_cast<size_t>(level - 1);
    int state = 0;
    if (index < main.size())
        state = main[index];
    else if (!loop.empty())
        state = loop[(index - main.size()) % loop.size()];
    return {static_cast<core::RewardedVideoShowingAdsState>(state), reward};
}

} // namespace brisklane::ads
