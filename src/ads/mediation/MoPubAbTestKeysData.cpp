/*
 * Registers the A/B keys that can replace MoPub unit ids and network keys; the adapters read the
 * network part through their accessors.
 */
#include "ads/mediation/MoPubAbTestKeysData.h"

namespace brisklane::ads {

void MoPubAbTestKeysData::Describe(TypeBuilder<MoPubAbTestKeysData>& type) {
    using Data = MoPubAbTestKeysData;
    // A changed text cuts the field off from its remote value. A text field then stays empty and
    // the adapter uses its local key, but `adMobMoPubAdapterNpa` stays false and, in an attached
    // record, still overrides the adapter's own flag.
    type.Base<core::IAbTestData>()
        .Field("moPubRewardedVideoModuleId", &Data::moPubRewardedVideoModuleId)
        .Field("moPubInterstitialModuleId", &Data::moPubInterstitialModuleId)
        .Field("moPubBannerModuleId", &Data::moPubBannerModuleId)
        .Field("adColonyMoPubAdapterAppId", &Data::adColonyMoPubAdapterAppId)
        .Field("adColonyMoPubAdapterAllZoneIds", &Data::adColonyMoPubAdapterAllZoneIds)
        .Field("adMobMoPubAdapterApplicationId", &Data::adMobMoPubAdapterApplicationId)
        .Field("adMobMoPubAdapterNpa", &Data::adMobMoPubAdapterNpa)
        .Field("applovinMoPubAdapterSdkKey", &Data::applovinMoPubAdapterSdkKey)
        .Field("chartboostMoPubAdapterAppId", &Data::chartboostMoPubAdapterAppId)
        .Field("chartboostMoPubAdapterAppSignature", &Data::chartboostMoPubAdapterAppSignature)
        .Field("ironSourceMoPubAdapterApplicationKey", &Data::ironSourceMoPubAdapterApplicationKey)
        .Field("mintegralMoPubAdapterAppId", &Data::mintegralMoPubAdapterAppId)
        .Field("mintegralMoPubAdapterAppKey", &Data::mintegralMoPubAdapterAppKey)
        .Field("engineAdsMoPubAdapterGameId", &Data::engineAdsMoPubAdapterGameId)
        .Field("vungleMoPubAdapterAppId", &Data::vungleMoPubAdapterAppId)
        .Field("tikTokMoPubAdapterAppKey", &Data::tikTokMoPubAdapterAppKey);
}

} // namespace brisklane::ads
