#include "ads/crosspromo/CrossPromoAbTestData.h"

namespace brisklane::ads {

CrossPromoAbTestData::CrossPromoAbTestData() {
    xPromoIntersititalPresentationOffset = 4;
    xPromoInterstitialMaxPerDay = 3;
    xPromoFirstInterstitialShowNumber = 4;
}

void CrossPromoAbTestData::Describe(TypeBuilder<CrossPromoAbTestData>& type) {
    using Self = CrossPromoAbTestData;
    type.Field("xPromoIntersititalPresentationOffset", &Self::xPromoIntersititalPresentationOffset)
        .Field("xPromoInterstitialMaxPerDay", &Self::xPromoInterstitialMaxPerDay)
        .Field("xPromoFirstInterstitialShowNumber", &Self::xPromoFirstInterstitialShowNumber)
        .Field("xPromoInterstitialAppNameColor", &Self::xPromoInterstitialAppNameColor)
        .Field("xPromoInterstitialAppNameShadowColor", &Self::xPromoInterstitialAppNameShadowColor)
        .Field("xPromoInterstitialBackgroundColor", &Self::xPromoInterstitialBackgroundColor)
        .Field("xPromoInterstitialSkipButtonShowDelay", &Self::xPromoInterstitialSkipButtonShowDelay)
        .Field("xPromoInterstitialCloseButtonShowDelay", &Self::xPromoInterstitialCloseButtonShowDelay)
        .Field("xPromoInterstitialIsVideoLooped", &Self::xPromoInterstitialIsVideoLooped)
        .Field("xPromoInGameBackgroundColor", &Self::xPromoInGameBackgroundColor)
        .Field("xPromoInGameButtonColor", &Self::xPromoInGameButtonColor)
        .Field("xPromoInGameText", &Self::xPromoInGameText)
        .Field("xPromoInGameTextSize", &Self::xPromoInGameTextSize)
        .Field("xPromoInGameSize", &Self::xPromoInGameSize)
        .Field("xPromoInGamePosition", &Self::xPromoInGamePosition)
        .Field("xPromoInGameRotation", &Self::xPromoInGameRotation)
        .Field("xPromoInGamePlacement", &Self::xPromoInGamePlacement)
        .Field("xPromoInGameStartLevel", &Self::xPromoInGameStartLevel)
        .Field("xPromoInGameCloseOnClick", &Self::xPromoInGameCloseOnClick);
}

} // namespace brisklane::ads
