/*
 * Connects the cross-promotion service to the ad manager. The module subscribes to the service's
 * events when it is built, passes on requests for an interstitial, and turns the events that come
 * back into respond, show, hide and click reports. Events of other ad types are dropped, since
 * this module speaks for interstitials alone. The outer class hands its game data, tuning values
 * and tracker to the shared service on Initialize.
 */
#include "ads/crosspromo/CrossPromoAdvertisingServiceImplementor.h"

namespace brisklane::ads {
namespace {

constexpr auto AdIdentifier = "Cross-promo";

// Statuses without a case of their own, Ok among them, count as a success with no error text. A
// newly added failure status would be reported as a success until it gets a case here.
std::pair<AdActionResultType, const char*> HideReportFor(AdImpressionStatus status) {
    switch (status) {
    case AdImpressionStatus::NotAvailable: return {AdActionResultType::NotAvailable, "Not Available"};
    case AdImpressionStatus::NotSupported: return {AdActionResultType::Error, "Not Supported"};
    case AdImpressionStatus::Busy: return {AdActionResultType::Error, "Busy"};
    default: return {AdActionResultType::Success, ""};
    }
}

} // namespace

CrossPromoPluginModuleImplementor::CrossPromoPluginModuleImplementor(IAdvertisingService& service)
    : CrossPromoModuleImplementor(service) {
    // Instance creates the service if there is none yet, so subscribing works before Initialize
    // has run.
    auto& crossPromo = CrossPromoService::Instance();
    crossPromo.AdAvailable.Subscribe(this, &CrossPromoPluginModuleImplementor::CrossPromoService_AdAvailable);
    crossPromo.AdStarted.Subscribe(this, &CrossPromoPluginModuleImplementor::CrossPromoService_AdStarted);
    crossPromo.AdClosed.Subscribe(this, &CrossPromoPluginModuleImplementor::CrossPromoService_AdClosed);
}

bool CrossPromoPluginModuleImplementor::IsInterstitialAvailable() const {
    return CrossPromoService::Instance().IsAdAvailable(AdType::Interstitial);
}

// Availability is tested first because it is false when there is no source, which is what makes
// the GetAdSource call in the next branch safe to dereference. A refused request is reported from
// here; an accepted one is reported later, through the started and closed events.
void CrossPromoPluginModuleImplementor::ShowInterstitial() {
    auto& crossPromo = CrossPromoService::Instance();
    if (!IsInterstitialAvailable())
        Invoke_OnAdShow(AdActionResultType::Error, 0, "Not Available", AdIdentifier);
    else if (crossPromo.GetAdSource(AdType::Interstitial)->IsShowing())
        Invoke_OnAdShow(AdActionResultType::Error, 0, "Busy", AdIdentifier);
    else
        Guarded([&] { crossPromo.ShowAd(AdType::Interstitial); }); // A view that fails to open reports a close.
}

void CrossPromoPluginModuleImplementor::CrossPromoService_AdAvailable(AdType adType) {
    if (adType == AdType::Interstitial)
        Invoke_OnAdRespond(0, AdActionResultType::Success, "", "");
}

void CrossPromoPluginModuleImplementor::CrossPromoService_AdStarted(AdType adType) {
    if (adType == AdType::Interstitial)
        Invoke_OnAdShow(AdActionResultType::Success, 0, "", "");
}

void CrossPromoPluginModuleImplementor::CrossPromoService_AdClosed(AdType adType, const AdImpressionResult& result) {
    if (adType != AdType::Interstitial)
        return;
    // A status of None yields no hide report, but a click is still passed on below. When both
    // apply, the manager hears of the hide before the click.
    if (result.status != AdImpressionStatus::None) {
        const auto [resultType, errorDescription] = HideReportFor(result.status);
        Invoke_OnAdHide(resultType, errorDescription, AdIdentifier);
    }
    if (result.isClicked)
        Invoke_OnAdClick("");
}

CrossPromoAdvertisingServiceImplementor::CrossPromoAdvertisingServiceImplementor(
    std::shared_ptr<core::IAdvertisingNecessaryInfo> gameData, std::shared_ptr<CrossPromoAbTestData> abTestData,
    std::shared_ptr<core::ICrossPromoTracker> tracker)
    : gameData(std::move(gameData)), abTestData(std::move(abTestData)), tracker(std::move(tracker)),
      interstitialModule(std::make_shared<CrossPromoPluginModuleImplementor>(*this)) {}

// If the service raises an error, for a missing argument or an empty setting, the event is not
// raised and the error reaches the caller.
void CrossPromoAdvertisingServiceImplementor::Initialize() {
    CrossPromoService::Instance().Initialize(CrossPromoSettings::Instance(), gameData, abTestData, tracker);
    OnServiceInitialized.Raise(*this, core::InitializationStatus::Success);
}

} // namespace brisklane::ads
