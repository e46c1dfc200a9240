/*
 * Gives each mediated network its class names, its ad modules and its settings as a map of texts.
 * The constructors hand the fixed traits to `MoPubAdapter`, the `Describe` methods register the
 * local keys, and `AdapterDictionaryInfo` gathers what the accessors return. These choose between
 * the A/B record and the local field when they are called, so the record must be attached before
 * the map is built.
 */
#include "ads/mediation/MoPubAdapters.h"

#include "engine/json/JsonValue.h"

namespace brisklane::ads {
namespace {

// Sets of bits, which `SharesBit` compares with the module asked for. Networks that serve no
// banners take this one.
constexpr AdModule FullScreenModules = AdModule::RewardedVideo | AdModule::Interstitial;
constexpr AdModule AllModules = FullScreenModules | AdModule::Banner;

} // namespace

// An enum can have no member functions, so its description is a free function in the enum's
// namespace.
void Describe(TypeBuilder<MoPubAdapterType>& type) {
    using enum MoPubAdapterType;
    type.Enumerator("AdColony", AdColony)
        .Enumerator("AdMob", AdMob)
        .Enumerator("Applovin", Applovin)
        .Enumerator("Chartboost", Chartboost)
        .Enumerator("Facebook", Facebook)
        .Enumerator("IronSource", IronSource)
        .Enumerator("Mintegral", Mintegral)
        .Enumerator("EngineAds", EngineAds)
        .Enumerator("Vungle", Vungle)
        .Enumerator("TikTok", TikTok)
        .Enumerator("All", All);
}

// One shared bit is enough, so a request for several modules passes if the adapter has one of
// them. The adapter's platform is `Both`, which is 3: `Android` gives 2 & 3 = 2 and passes, `None`
// gives 0 and fails.
bool MoPubAdapter::IsAdapterSupported(AdModule adType, MoPubAdapterPlatform adapterPlatform) const {
    return SharesBit(adType, AdapterModule()) && SharesBit(adapterPlatform, GetAdapterPlatform());
}

// Compares for equality and not by bits, so `Both` gets `otherClass`, just as `Ios` and `None` do.
std::string MoPubAdapter::GetAdapterConfigurationClassName(MoPubAdapterPlatform adapterPlatform) const {
    return std::string(adapterPlatform == MoPubAdapterPlatform::Android ? network.androidClass : network.otherClass);
}

// `remote` names a field of the record, so one method serves all the text keys. The local value is
// used without a record and also when the record's field is empty.
std::string MoPubAdapter::Key(std::string Keys::*remote, const std::string& local) const {
    return abTestKeysData ? GetValidKey(*abTestKeysData.*remote, local) : local;
}

AdColonyMoPubAdapter::AdColonyMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::AdColony, AllModules, "com.mopub.mobileads.AdColonyAdapterConfiguration",
                    "AdColonyAdapterConfiguration"}) {}

// Like the other adapters, registers its local keys but not `abTestKeysData` or the network's
// traits; the record must be attached in code, and the traits come from the constructor.
void AdColonyMoPubAdapter::Describe(TypeBuilder<AdColonyMoPubAdapter>& type) {
    type.Field("appId", &AdColonyMoPubAdapter::appId).Field("allZoneIds", &AdColonyMoPubAdapter::allZoneIds);
}

MoPubAdapter::Configuration AdColonyMoPubAdapter::AdapterDictionaryInfo() const {
    // Kept in a variable because `AllZoneIds` returns a new vector at each call, and both
    // iterators below must belong to the same one.
    const auto zoneIds = AllZoneIds();
    // The map holds only texts, so the list is written as a JSON array: the zones a and b become
    // ["a","b"].
    return {{"appId", AppId()}, {"allZoneIds", JsonValue(JsonValue::Array(zoneIds.begin(), zoneIds.end())).ToString()}};
}

// An absent list falls back to the local one, but a list that is present and empty wins, unlike an
// empty text in `Key`.
std::vector<std::string> AdColonyMoPubAdapter::AllZoneIds() const {
    return abTestKeysData ? abTestKeysData->adColonyMoPubAdapterAllZoneIds.value_or(allZoneIds) : allZoneIds;
}

AdMobMoPubAdapter::AdMobMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::AdMob, AllModules, "com.mopub.mobileads.GooglePlayServicesAdapterConfiguration",
                    "GoogleAdMobAdapterConfiguration"}) {}

void AdMobMoPubAdapter::Describe(TypeBuilder<AdMobMoPubAdapter>& type) {
    type.Field("applicationId", &AdMobMoPubAdapter::applicationId).Field("npa", &AdMobMoPubAdapter::npa);
}

MoPubAdapter::Configuration AdMobMoPubAdapter::AdapterDictionaryInfo() const {
    // The flag travels as text. The id's key is all lower case here, unlike the "appId" of other
    // adapters.
    return {{"appid", ApplicationId()}, {"npa", Npa() ? "1" : "0"}};
}

ApplovinMoPubAdapter::ApplovinMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Applovin, AllModules, "com.mopub.mobileads.AppLovinAdapterConfiguration",
                    "AppLovinAdapterConfiguration"}) {}

void ApplovinMoPubAdapter::Describe(TypeBuilder<ApplovinMoPubAdapter>& type) {
    type.Field("sdkKey", &ApplovinMoPubAdapter::sdkKey);
}

MoPubAdapter::Configuration ApplovinMoPubAdapter::AdapterDictionaryInfo() const {
    // The map's key differs from the registered field name "sdkKey"; the two are separate texts
    // and need not match.
    return {{"sdk_key", SdkKey()}};
}

// The modules leave out `Banner`, so `IsAdapterSupported` refuses a request for banners alone.
ChartboostMoPubAdapter::ChartboostMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Chartboost, FullScreenModules,
                    "com.mopub.mobileads.ChartboostAdapterConfiguration", "ChartboostAdapterConfiguration"}) {}

void ChartboostMoPubAdapter::Describe(TypeBuilder<ChartboostMoPubAdapter>& type) {
    type.Field("appId", &ChartboostMoPubAdapter::appId).Field("appSignature", &ChartboostMoPubAdapter::appSignature);
}

MoPubAdapter::Configuration ChartboostMoPubAdapter::AdapterDictionaryInfo() const {
    // Both values are chosen on their own: a record that has an id but an empty signature gives
    // the remote id with the local signature.
    return {{"appId", AppId()}, {"appSignature", AppSignature()}};
}

FacebookMoPubAdapter::FacebookMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Facebook, AllModules, "com.mopub.mobileads.FacebookAdapterConfiguration",
                    "FacebookAdapterConfiguration"}) {}

MoPubAdapter::Configuration FacebookMoPubAdapter::AdapterDictionaryInfo() const {
    // This network has no keys of its own. The flag follows the modules set in the constructor, so
    // with `AllModules` it is "1", and taking `Banner` out there turns it to "0".
    return {{"native_banner", SharesBit(AdapterModule(), AdModule::Banner) ? "1" : "0"}};
}

IronSourceMoPubAdapter::IronSourceMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::IronSource, FullScreenModules,
                    "com.mopub.mobileads.IronSourceAdapterConfiguration", "IronSourceAdapterConfiguration"}) {}

void IronSourceMoPubAdapter::Describe(TypeBuilder<IronSourceMoPubAdapter>& type) {
    type.Field("applicationKey", &IronSourceMoPubAdapter::applicationKey);
}

MoPubAdapter::Configuration IronSourceMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"applicationKey", ApplicationKey()}};
}

MintegralMoPubAdapter::MintegralMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Mintegral, AllModules, "", "MintegralAdapterConfiguration"}) {}

void MintegralMoPubAdapter::Describe(TypeBuilder<MintegralMoPubAdapter>& type) {
    type.Field("appId", &MintegralMoPubAdapter::appId).Field("appKey", &MintegralMoPubAdapter::appKey);
}

MoPubAdapter::Configuration MintegralMoPubAdapter::AdapterDictionaryInfo() const {
    // As with Chartboost, the id and the key fall back separately, so a record should carry both
    // to replace the pair.
    return {{"appId", AppId()}, {"appKey", AppKey()}};
}

EngineAdsMoPubAdapter::EngineAdsMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::EngineAds, AllModules, "com.mopub.mobileads.EngineAdsAdapterConfiguration",
                    "EngineAdsAdapterConfiguration"}) {}

void EngineAdsMoPubAdapter::Describe(TypeBuilder<EngineAdsMoPubAdapter>& type) {
    type.Field("gameId", &EngineAdsMoPubAdapter::gameId);
}

MoPubAdapter::Configuration EngineAdsMoPubAdapter::AdapterDictionaryInfo() const {
    // Takes the accessor and not the field `gameId`, which would miss a remote value.
    return {{"gameId", GameId()}};
}

VungleMoPubAdapter::VungleMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Vungle, AllModules, "com.mopub.mobileads.VungleAdapterConfiguration",
                    "VungleAdapterConfiguration"}) {}

void VungleMoPubAdapter::Describe(TypeBuilder<VungleMoPubAdapter>& type) {
    type.Field("appId", &VungleMoPubAdapter::appId);
}

MoPubAdapter::Configuration VungleMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"appId", AppId()}};
}

// The class names do not contain the enumerator's name, so they cannot be derived from the type.
TikTokMoPubAdapter::TikTokMoPubAdapter()
    : CustomMoPubAdapter({MoPubAdapterType::TikTok, FullScreenModules,
                          "com.mopub.mobileads.PangolinAudienceAdAdapterConfiguration",
                          "BUAdSDKAdapterConfiguration"}) {}

void TikTokMoPubAdapter::Describe(TypeBuilder<TikTokMoPubAdapter>& type) {
    type.Field("appKey", &TikTokMoPubAdapter::appKey);
}

MoPubAdapter::Configuration TikTokMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"appKey", AppKey()}};
}

} // namespace brisklane::ads
