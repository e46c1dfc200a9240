/*
 * Holds the level counts that time the rating request, and a switch for the request as a whole.
 * The counts are read from the asset and can be replaced at run time.
 */
#pragma once

#include "engine/resources/Asset.h"

namespace brisklane::game {

/// When the player is asked for a rating, counted in won levels.
class RateUsData final : public Asset {
public:
    static void Describe(TypeBuilder<RateUsData>& type) {
        // The switch is not registered as a field, so it starts as true and changes through
        // SetEnableRateUs.
        type.Field("showFirstOnLevel", &RateUsData::showFirstOnLevel)
            .Field("showAfterCountLevel", &RateUsData::showAfterCountLevel);
    }

    [[nodiscard]] bool IsEnabledRateUs() const { return isEnableRateUs; }
    [[nodiscard]] int ShowFirstOnLevel() const { return showFirstOnLevel; }
    [[nodiscard]] int ShowAfterCountLevel() const { return showAfterCountLevel; }

    void SetEnableRateUs(bool enable) { isEnableRateUs = enable; }
    // Both counts are replaced together and taken as given, without a range check.
    void UpdateFirstShowAndRepeats(int firstOnLevel, int afterCountLevel) {
        showFirstOnLevel = firstOnLevel;
        showAfterCountLevel = afterCountLevel;
    }

private:
    int showFirstOnLevel = 0;
    int showAfterCountLevel = 0;
    bool isEnableRateUs = true;
};

} // namespace brisklane::game
