#pragma once

#include "core/services/AdvertisingContracts.h"
#include "core/services/PlatformContracts.h"

namespace brisklane::ads {

/// For a game that keeps its level in the statistics service. Each event begins to be raised once a query has found the
/// service behind it.
class AdsNecessaryInfoServiceImplementation final : public core::IAdvertisingNecessaryInfo, public Trackable {
public:
    /// False without a privacy manager.
    [[nodiscard]] bool IsPersonalDataDeleted() const override;
    /// -1 without a statistics service.
    [[nodiscard]] int CurrentPlayerLevel() const override;

private:
    mutable bool isFollowingPrivacy = false;
    mutable bool isFollowingLevel = false;
};

} // namespace brisklane::ads
