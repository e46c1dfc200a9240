/*
 * Registers the ad rules and the reward lists under their keys and sets the built-in rules.
 * `DefaultAdvertisingTestData` fills the inherited fields in its constructor, and its `Describe`
 * adds just the link to its base, so both types share one set of keys.
 */
#include "ads/manager/AdvertisingSettings.h"

namespace brisklane::ads {

void IInGameAdvertisingAbTestData::Describe(TypeBuilder<IInGameAdvertisingAbTestData>& type) {
    using Data = IInGameAdvertisingAbTestData;
    // The key is a text apart from the member pointer, so renaming a member does not rename its
    // key. A field without an entry here is not registered.
    type.Base<core::IAdvertisingAbTestData>()
        .Field("advertisingAvailabilityEventInfo", &Data::advertisingAvailabilityEventInfo)
        .Field("minLevelForBannerShowing", &Data::minLevelForBannerShowing)
        .Field("minLevelForInterstitialShowing", &Data::minLevelForInterstitialShowing)
        .Field("delayBetweenInterstitials", &Data::delayBetweenInterstitials)
        .Field("isNeedShowInterstitialBeforeResult", &Data::isNeedShowInterstitialBeforeResult)
        .Field("isNeedShowInterstitialAfterResult", &Data::isNeedShowInterstitialAfterResult)
        .Field("isNeedShowInterstitialAfterBackground", &Data::isNeedShowInterstitialAfterBackground)
        .Field("isNeedShowInactivityInterstitial", &Data::isNeedShowInactivityInterstitial)
        .Field("delayBetweenInactivityInterstitials", &Data::delayBetweenInactivityInterstitials)
        .Field("isNeedShowSettingsOpenInterstitials", &Data::isNeedShowSettingsOpenInterstitials)
        .Field("isNeedShowSettingsCloseInterstitials", &Data::isNeedShowSettingsCloseInterstitials)
        .Field("isNeedShowGalleryOpenInterstitials", &Data::isNeedShowGalleryOpenInterstitials)
        .Field("isNeedShowGalleryCloseInterstitials", &Data::isNeedShowGalleryCloseInterstitials)
        .Field("isNeedShowInGameRestartInterstitial", &Data::isNeedShowInGameRestartInterstitial)
        .Field("isNeedShow9ChestInterstitial", &Data::isNeedShow9ChestInterstitial);
}

DefaultAdvertisingTestData::DefaultAdvertisingTestData() {
    // In seconds: with 15 for interstitials, an event 10 seconds after the last one of the same
    // placement comes too early.
    advertisingAvailabilityEventInfo = {
        {AdModule::RewardedVideo, 10}, {AdModule::Interstitial, 15}, {AdModule::Banner, 5}};
    // The fields not set here keep their initializers. Both level limits stay at 0, so level 1
    // already passes them, and the interstitials after the result, around settings and gallery,
    // and at a restart stay off.
    delayBetweenInterstitials = 30;
    isNeedShowInterstitialBeforeResult = true;
    isNeedShowInterstitialAfterBackground = true;
    isNeedShowInactivityInterstitial = true;
    delayBetweenInactivityInterstitials = 60;
    isNeedShow9ChestInterstitial = true;
}

void DefaultAdvertisingTestData::Describe(TypeBuilder<DefaultAdvertisingTestData>& type) {
    type.Base<IInGameAdvertisingAbTestData>();
}

void RewardSettings::Describe(TypeBuilder<RewardSettings>& type) {
    // `GetPlacementSettings` unpacks this record by position, so the order in the struct matters
    // there, not the order of these entries.
    type.Field("rewardedMain", &RewardSettings::rewardedMain)
        .Field("rewardedLoop", &RewardSettings::rewardedLoop)
        .Field("rewardValue", &RewardSettings::rewardValue);
}

} // namespace brisklane::ads
