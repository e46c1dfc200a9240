/*
 * Holds the data of one promotion as plain strings and a priority, and offers most of it through a
 * read-only interface. The mapper writes the public fields by way of Describe, code that knows the
 * interface reads through the getters, and code inside the module can read the fields directly.
 */
#pragma once

#include "base/Type.h"
#include "core/services/CrossPromoContracts.h"

namespace brisklane::ads {

/// One promotion of another game. Its deep link is that game's package identifier.
struct CrossPromoAdData : core::ICrossPromoAdData {
    static void Describe(TypeBuilder<CrossPromoAdData>& type);

    // Each getter returns a copy, so a caller's string stays valid after the promotion is gone or
    // filled anew. Priority, description and card addresses have no getter, so code that needs
    // them must hold this type and not the interface.
    std::string AppId() const override { return appId; }
    std::string AppName() const override { return appName; }
    std::string StoreId() const override { return storeId; }
    std::string StoreUrl() const override { return storeUrl; }
    std::string DeepLink() const override { return deepLink; }
    std::string PortraitAdUrl() const override { return portraitAdUrl; }
    std::string LandscapeAdUrl() const override { return landscapeAdUrl; }
    std::string CampaignName() const override { return campaignName; }
    std::string CampainId() const override { return campainId; }
    std::string ClickLookbackPeriod() const override { return clickLookbackPeriod; }
    std::string ViewthroughLookbackPeriod() const override { return viewthroughLookbackPeriod; }
    std::string MediaSource() const override { return mediaSource; }
    std::string PortraitContentName() const override { return portraitContentName; }
    std::string PromotionId() const override { return promotionId; }
    std::string PromotionName() const override { return promotionName; }
    std::string LandscapeContentName() const override { return landscapeContentName; }
    std::string CurrentAppId() const override { return currentAppId; }

    // The fields are public because the module reads some of them directly, as the in-game widget
    // does with appName. Text that the JSON does not set stays empty.
    std::string appId;
    std::string appName;
    std::string storeId;
    std::string storeUrl;
    std::string deepLink;
    std::string portraitAdUrl;
    std::string landscapeAdUrl;
    std::string campaignName;
    std::string campainId;
    std::string clickLookbackPeriod;
    std::string viewthroughLookbackPeriod;
    std::string mediaSource;
    std::string portraitContentName;
    std::string promotionId;
    std::string promotionName;
    std::string landscapeContentName;
    std::string currentAppId;
    /// Smaller comes first.
    int priority = 0;

    /// Only an interstitial has these.
    std::string appDescription;
    std::string adCardPortraitUrl;
    std::string adCardLandscapeUrl;
};

} // namespace brisklane::ads
