/*
 * Separates the description of a promoted creative from the tracker that reports on it. The
 * tracker receives an ad by const reference along with the details of the occasion, such as
 * placement and version, so either side can be implemented without knowing the other's class.
 */
#pragma once

#include "base/Event.h"

#include <string>

namespace brisklane::core {

/// One promoted creative.
class ICrossPromoAdData {
public:
    virtual ~ICrossPromoAdData() = default;

    // The getters return strings by value, so a caller's copy stays valid after the ad object is
    // gone.
    [[nodiscard]] virtual std::string AppId() const = 0;
    [[nodiscard]] virtual std::string AppName() const = 0;
    [[nodiscard]] virtual std::string StoreId() const = 0;
    [[nodiscard]] virtual std::string StoreUrl() const = 0;
    [[nodiscard]] virtual std::string DeepLink() const = 0;
    [[nodiscard]] virtual std::string PortraitAdUrl() const = 0;
    [[nodiscard]] virtual std::string LandscapeAdUrl() const = 0;
    [[nodiscard]] virtual std::string CampaignName() const = 0;
    [[nodiscard]] virtual std::string CampainId() const = 0;
    [[nodiscard]] virtual std::string ClickLookbackPeriod() const = 0;
    [[nodiscard]] virtual std::string ViewthroughLookbackPeriod() const = 0;
    [[nodiscard]] virtual std::string MediaSource() const = 0;
    [[nodiscard]] virtual std::string PortraitContentName() const = 0;
    [[nodiscard]] virtual std::string PromotionId() const = 0;
    [[nodiscard]] virtual std::string PromotionName() const = 0;
    [[nodiscard]] virtual std::string LandscapeContentName() const = 0;
    [[nodiscard]] virtual std::string CurrentAppId() const = 0;
};

/// The attribution tracker that cross-promotion reports to. It copies what it needs of an ad before it returns.
class ICrossPromoTracker {
public:
    virtual ~ICrossPromoTracker() = default;

    // The event carries no arguments, so a handler has to query the tracker for whatever it needs.
    Event<> OnConversionDataReceived;

    // Takes no ad, unlike the getter of the same name in ICrossPromoAdData, so the answer belongs
    // to the tracker itself.
    [[nodiscard]] virtual std::string CampaignName() const = 0;
    virtual void Initialize() = 0;
    virtual void TrackImpression(const ICrossPromoAdData& data, const std::string& placement,
                                 const std::string& version) = 0;
    virtual void TrackClickAndOpenStore(const ICrossPromoAdData& data, const std::string& placement,
                                        const std::string& version) = 0;
    // The event name and status are adjacent strings, and isWatched is text rather than a bool, so
    // the compiler cannot tell if they are passed in the wrong order.
    virtual void TrackAdShow(const std::string& eventName, const std::string& status, const ICrossPromoAdData& data,
                             const std::string& isWatched) = 0;
};

} // namespace brisklane::core
