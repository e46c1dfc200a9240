#pragma once

#include "core/services/AdvertisingContracts.h"

namespace brisklane::game {

/// Tells advertising and cross-promotion the player's level, and whether his personal data was deleted.
class AdvertisingNecessaryGameData final : public core::IAdvertisingNecessaryInfo, public Trackable {
public:
    [[nodiscard]] bool IsPersonalDataDeleted() const override;
    [[nodiscard]] int CurrentPlayerLevel() const override;

    /// The events are raised only from this call on. Call it once, after the services have started.
    void InitListeners();
};

} // namespace brisklane::game
