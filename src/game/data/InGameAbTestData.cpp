/*
 * Carries the A/B values into the data assets. `CopyInto` gets each asset from the hub, which
 * loads it if need be. It passes plain numbers and switches on directly, but JSON texts through
 * `ApplyText`, so that one faulty text doesn't keep the other values from being applied.
 */
#include "game/data/InGameAbTestData.h"

#include "engine/json/JsonValue.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/data/RateUsData.h"
#include "game/data/WearData.h"

#include <fmt/format.h>

namespace brisklane::game {
namespace {

// Takes the update as a member pointer, so one handler serves every text. Only `JsonError` is
// caught. The asset is fetched before this call begins, so a failure to load it goes on to the
// caller of `CopyInto`.
template <class Data>
void ApplyText(Data& data, void (Data::*update)(std::string_view), const std::string& text) {
    try {
        (data.*update)(text);
    } catch (const JsonError& error) {
        Log::Error(fmt::format("The A/B value {} is skipped: {}", text, error.what()));
    }
}

} // namespace

void InGameAbTestData::Describe(TypeBuilder<InGameAbTestData>& type) {
    using Self = InGameAbTestData;
    type.Base<IAbTestData>()
        .Field("secondsToShowNoThanksButton", &Self::secondsToShowNoThanksButton)
        .Field("isNeedShowRateUsPopup", &Self::isNeedShowRateUsPopup)
        .Field("showFirstOnLevel", &Self::showFirstOnLevel)
        .Field("showAfterCountLevel", &Self::showAfterCountLevel)
        .Field("bonusProgressMultiplier", &Self::bonusProgressMultiplier)
        .Field("dataWearTargetMaskFillRates", &Self::dataWearTargetMaskFillRates)
        .Field("ironsDataIncreaseReceiveProgress", &Self::ironsDataIncreaseReceiveProgress)
        .Field("sequenceProgressIrons", &Self::sequenceProgressIrons)
        .Field("obstaclesOnLevelsAvailability", &Self::obstaclesOnLevelsAvailability);
}

void InGameAbTestData::CopyInto(DataHub& data) const {
    IronsData& irons = data.IronsData();
    ApplyText(irons, &IronsData::UpdateIronsInfo, ironsDataIncreaseReceiveProgress);
    irons.UpdateSecondsToShowNoThanksButton(secondsToShowNoThanksButton);
    ApplyText(irons, &IronsData::UpdateSequenceProgressIrons, sequenceProgressIrons);
    // The default of 5 counts the level just won, so `AdsIronProgressMultiplier()` then returns 4.
    irons.UpdateBonusProgressMultiplier(bonusProgressMultiplier);
    ApplyText(data.WearData(), &WearData::UpdateWearsTargetMaskFillRates, dataWearTargetMaskFillRates);
    data.RateUs().SetEnableRateUs(isNeedShowRateUsPopup);
    data.RateUs().UpdateFirstShowAndRepeats(showFirstOnLevel, showAfterCountLevel);
    ApplyText(data.WearData(), &WearData::UpdateObstaclesAvailability, obstaclesOnLevelsAvailability);
}

} // namespace brisklane::game
