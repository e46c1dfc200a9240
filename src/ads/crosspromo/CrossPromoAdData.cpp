/*
 * Ties the keys of a promotion's JSON object to the fields of CrossPromoAdData, so that the mapper
 * can fill one without hand-written parsing.
 */
#include "ads/crosspromo/CrossPromoAdData.h"

namespace brisklane::ads {

void CrossPromoAdData::Describe(TypeBuilder<CrossPromoAdData>& type) {
    using Self = CrossPromoAdData;
    // The pointers name the lower-case fields, because the capitalised names belong to the
    // getters. "CampainId" is spelled alike in key, getter and field; the key has to match the
    // JSON, so it cannot be corrected here alone.
    type.Field("AppId", &Self::appId)
        .Field("AppName", &Self::appName)
        .Field("StoreId", &Self::storeId)
        .Field("StoreUrl", &Self::storeUrl)
        .Field("DeepLink", &Self::deepLink)
        .Field("PortraitAdUrl", &Self::portraitAdUrl)
        .Field("LandscapeAdUrl", &Self::landscapeAdUrl)
        .Field("CampaignName", &Self::campaignName)
        .Field("CampainId", &Self::campainId)
        .Field("ClickLookbackPeriod", &Self::clickLookbackPeriod)
        .Field("ViewthroughLookbackPeriod", &Self::viewthroughLookbackPeriod)
        .Field("MediaSource", &Self::mediaSource)
        .Field("PortraitContentName", &Self::portraitContentName)
        .Field("PromotionId", &Self::promotionId)
        .Field("PromotionName", &Self::promotionName)
        .Field("LandscapeContentName", &Self::landscapeContentName)
        .Field("CurrentAppId", &Self::currentAppId)
        .Field("Priority", &Self::priority)
        .Field("AppDescription", &Self::appDescription)
        .Field("AdCardPortraitUrl", &Self::adCardPortraitUrl)
        .Field("AdCardLandscapeUrl", &Self::adCardLandscapeUrl);
}

} // namespace brisklane::ads
