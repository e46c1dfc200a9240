/*
 * Declares the service that gives the rest of the game typed access to saved player settings and
 * progress. Callers reach it through `IStatisticsManager`, while startup code uses the
 * `IRegisterable` part to order and register it. Its getters and setters hold no state of their
 * own, so several readers see the same stored values.
 */
#pragma once

#include "core/services/IStatisticsManager.h"
#include "core/services/StartupContracts.h"

namespace brisklane::core {

/// Keeps the player's settings and counters in the preferences. It caches nothing and never forces a save.
class StatisticsManager final : public IStatisticsManager,
                                public IRegisterable,
                                public std::enable_shared_from_this<StatisticsManager> {
public:
    static void Describe(TypeBuilder<StatisticsManager>& type) { type.Base<IStatisticsManager, IRegisterable>(); }

    bool IsVibrationEnabled() const override;
    void SetIsVibrationEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool value) override;
    int CurrentLevelNumber() const override;
    // Raises the inherited `OnCurrentLevelChanged`, but not when the number stays the same.
    void SetCurrentLevelNumber(int value) override;
    int CurrentKeysCount() const override;
    void SetCurrentKeysCount(int value) override;
    int SoftCurrency() const override;
    void SetSoftCurrency(int value) override;
    bool WasGameRated() const override;
    void SetWasGameRated(bool value) override;
    bool WasGameRateShown() const override;
    void SetWasGameRateShown(bool value) override;
    std::string CountryCode() const override;
    void SetCountryCode(const std::string& value) override;
    // Has no setter, as it is worked out from `CountryCode` at each call.
    bool IsLocatedInChina() const override;

    int Order() const override { return -10; }
    int ServiceId() const override { return 20; }
    // Completes within the call and does not use `onErrorCallback`.
    void Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback onErrorCallback) override;
};

} // namespace brisklane::core
