#pragma once

#include "core/services/AbTestContracts.h"

namespace brisklane::game {

class DataHub;

/// The game's A/B values. The names of the fields are the keys of the remote configuration, and the texts hold JSON.
class InGameAbTestData final : public core::IAbTestData {
public:
    static void Describe(TypeBuilder<InGameAbTestData>& type);

    /// Writes the values into the data assets. A faulty text is logged and skipped.
    void CopyInto(DataHub& data) const;

    float secondsToShowNoThanksButton = 2;
    bool isNeedShowRateUsPopup = true;
    int showFirstOnLevel = 3;
    int showAfterCountLevel = 15;
    int bonusProgressMultiplier = 5;
    std::string dataWearTargetMaskFillRates =
        R"({"Pants":0.98,"Shorts":0.95,"TShirt":0.98,"Jacket":0.98,"Hoodie":0.98,"Shirt":0.98,"Tie":0.98,)"
        R"("Skirt":0.98,"Top":0.98,"Dress":0.98,"DressElf":0.98,"Hat":0.98,"Leggings":0.98})";
    std::string ironsDataIncreaseReceiveProgress =
        R"({"Middle":0.025,"Default":1.0,"Train":0.05,"Hard":0.0125,"Mouse":0.1,"Dog":0.0075,"Turka":0.0375,)"
        R"("Pan":0.075,"Cup":0.25})";
    std::string sequenceProgressIrons = R"(["Default","Cup","Mouse","Pan","Train","Turka","Middle","Hard","Dog"])";
    std::string obstaclesOnLevelsAvailability = R"(["true","true","true","true","true","true","true","true",)"
                                                R"("true","true","true","true","true","true","true"])";
};

} // namespace brisklane::game
