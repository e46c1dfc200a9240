#pragma once

#include "base/Type.h"

namespace brisklane::core {

/// A record of A/B values. The A/B service fills its described fields in place, so it is shared and never copied.
class IAbTestData {
public:
    virtual ~IAbTestData() = default;
};

class IAdvertisingAbTestData : public IAbTestData {};

/// How cross-promotion interstitials are interleaved with the others.
class ICrossPromoAdvertisingAbTestData : public IAdvertisingAbTestData {
public:
    int xPromoIntersititalPresentationOffset = 0;
    int xPromoInterstitialMaxPerDay = 0;
    int xPromoFirstInterstitialShowNumber = 0;
};

class IAbTestService {
public:
    virtual ~IAbTestService() = default;

    /// The filled record of that class, or null.
    template <std::derived_from<IAbTestData> T>
    [[nodiscard]] std::shared_ptr<T> GetTestData() const {
        return std::dynamic_pointer_cast<T>(FindTestData(TypeOf<T>()));
    }

protected:
    [[nodiscard]] virtual std::shared_ptr<IAbTestData> FindTestData(const Type& type) const = 0;
};

/// While blocking is on, the analytics manager drops the events named in the list.
class IEventsSamplingService {
public:
    virtual ~IEventsSamplingService() = default;

    [[nodiscard]] virtual bool IsBlockingEventsEnabled() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& BlockedEventsList() const = 0;
};

} // namespace brisklane::core
