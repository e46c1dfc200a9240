/*
 * Declares an abstract store of settings and counters, each a getter with a matching setter,
 * except the location test, which can only be read. The geo service receives this interface and
 * writes the country code through it.
 */
#pragma once

#include "base/Event.h"

#include <string>

namespace brisklane::core {

/// The player's stored settings and counters.
class IStatisticsManager {
public:
    virtual ~IStatisticsManager() = default;

    // Public, so whoever holds the interface can subscribe. Nothing here raises it: an
    // implementation has to do so when the level changes, or listeners hear nothing.
    Event<int> OnCurrentLevelChanged;

    [[nodiscard]] virtual bool IsVibrationEnabled() const = 0;
    virtual void SetIsVibrationEnabled(bool value) = 0;
    [[nodiscard]] virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    [[nodiscard]] virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    [[nodiscard]] virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int value) = 0;
    [[nodiscard]] virtual int CurrentKeysCount() const = 0;
    virtual void SetCurrentKeysCount(int value) = 0;
    [[nodiscard]] virtual int SoftCurrency() const = 0;
    virtual void SetSoftCurrency(int value) = 0;
    [[nodiscard]] virtual bool WasGameRated() const = 0;
    virtual void SetWasGameRated(bool value) = 0;
    [[nodiscard]] virtual bool WasGameRateShown() const = 0;
    virtual void SetWasGameRateShown(bool value) = 0;
    [[nodiscard]] virtual std::string CountryCode() const = 0;
    virtual void SetCountryCode(const std::string& value) = 0;
    [[nodiscard]] virtual bool IsLocatedInChina() const = 0;
};

} // namespace brisklane::core
