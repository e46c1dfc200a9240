/*
 * Routes show and hide requests to the controller of the ad's module, after asking about the
 * connection, the locks and the placement's rule, and passes the controllers' events on to the
 * manager's own. The constructor wires the events; `Initialize` must follow, as it fills the table
 * that full-screen requests depend on. A banner is a lasting wish and not a single request:
 * `isNeedShowBanner` keeps it, and `UpdateBannerVisibility` settles it anew when a lock, a
 * response or a full-screen ad changes the situation.
 */
#include "ads/manager/BaseAdvertisingManager.h"

#include "base/Global.h"
#include "core/util/CustomDebug.h"
#include "platform/bridge/ReachabilityHandler.h"

namespace brisklane::ads {
namespace {

void LogUnknownModule(AdModule module) {
    core::CustomDebug::LogErrorFormat("{0} is not implemented!", EnumName(module));
}

} // namespace

BaseAdvertisingManager::BaseAdvertisingManager() {
    // Wired before `Initialize`, so events raised while it runs are already passed on. The
    // handlers capture `this`, so the manager must stay at its address.
    Relay(interstitialController);
    Relay(rewardedVideoController);
    Relay(bannerController);
    Relay(crossPromoController);
}

BaseAdvertisingManager& BaseAdvertisingManager::Instance() {
    return Global<BaseAdvertisingManager>();
}

template <class T>
void BaseAdvertisingManager::Relay(AdvertisingController<T>& controller) {
    using Result = AdActionResultType;
    // The handlers drop the arguments that the manager's listeners do not get. Those for respond,
    // show and hide call virtual methods, so a subclass can act before or after the event is
    // raised.
    controller.OnAdRespond.Subscribe(
        [this](AdModule module, int, Result result, Text, Text) { Controller_OnAdRespond(module, result); });
    controller.OnAdShow.Subscribe(
        [this](AdModule module, Result result, int, Text, Text, Text) { Controller_OnAdShow(module, result); });
    controller.OnAdHide.Subscribe(
        [this](AdModule module, Result result, Text, Text) { Controller_OnAdHide(module, result); });
    controller.OnAdClick.Subscribe([this](AdModule module, Text, Text) { Controller_OnAdClick(module); });
}

void BaseAdvertisingManager::Initialize(
    const AdServices& adServices, std::shared_ptr<core::IAdvertisingNecessaryInfo> /*advertisingInfo*/,
    const std::vector<std::shared_ptr<core::IAdvertisingAbTestData>>& /*abTestData*/,
    const Placements& advertisingPlacements) {
    // A copy that can be filtered, as the caller's list is const. The controllers and the base
    // class then work with the same services.
    AdServices supported = adServices;
    std::erase_if(supported, [](const auto& service) { return !service->IsSupportedByCurrentPlatform(); });
    interstitialController.Initialize(supported, analyticsTracker);
    bannerController.Initialize(supported, analyticsTracker);
    rewardedVideoController.Initialize(supported, analyticsTracker);
    crossPromoController.Initialize(supported, analyticsTracker);
    // Filled before the services start, so a request made in answer to a start already finds its
    // rule.
    FillPlacements(advertisingPlacements);
    ServicesInitializer::Initialize(supported);
}

void BaseAdvertisingManager::FillPlacements(const Placements& extra) {
    const auto addDefault = [this](AdModule module, bool (BaseAdvertisingManager::*rule)(Text)) {
        advertisingPlacementsController.AddPlacement({module, core::AdPlacementType::DefaultPlacement, {this, rule}});
    };
    // The defaults go in first. An extra placement named "Default" then replaces the rule given
    // here, and one with another name ends the fallback for unknown names of its module. The rules
    // are virtual, so the pointers lead to a subclass's override.
    addDefault(AdModule::Interstitial, &BaseAdvertisingManager::IsInterstitialAvailable);
    addDefault(AdModule::RewardedVideo, &BaseAdvertisingManager::IsRewardedVideoAvailable);
    addDefault(AdModule::Banner, &BaseAdvertisingManager::IsBannerAvailable);
    for (const auto& placement : extra)
        advertisingPlacementsController.AddPlacement(placement);
}

// Gives null, after logging an error, when no service of the type is found or it is not an
// `IAdvertisingService`; callers must be ready for that.
std::shared_ptr<IAdvertisingService> BaseAdvertisingManager::FindService(const Type& type) const {
    auto service = std::dynamic_pointer_cast<IAdvertisingService>(FindAvailableService(type));
    if (!service)
        core::CustomDebug::LogErrorFormat("Service with type {0} is empty", type.FullName());
    return service;
}

bool BaseAdvertisingManager::IsFullScreenAdShowing() const {
    return interstitialController.IsShowing() || rewardedVideoController.IsShowing() ||
           crossPromoController.IsShowing();
}

bool BaseAdvertisingManager::IsAdModuleByPlacementAvailable(AdModule module, Text placementName) {
    if (!IsFullScreen(module) && module != AdModule::Banner) {
        LogUnknownModule(module);
        return false;
    }
    // A banner on screen counts as unavailable here. `UpdateBannerVisibility` asks
    // `IsBannerAvailable` directly, so this does not make it hide a showing banner.
    if (IsFullScreenAdShowing() || (module == AdModule::Banner && IsBannerShowing()))
        return false;
    return advertisingPlacementsController.IsAdModuleByPlacementAvailable(module, placementName);
}

// Meant for the three modules that have an entry in `lockAdReasons`. A single held reason is
// enough to refuse.
bool BaseAdvertisingManager::IsFree(AdModule module) const {
    return !IsFullScreenAdShowing() && lockAdReasons.At(module).empty();
}

bool BaseAdvertisingManager::IsInterstitialAvailable(Text name) {
    return IsFree(AdModule::Interstitial) && interstitialController.IsInterstitialAvailable(name);
}

bool BaseAdvertisingManager::IsRewardedVideoAvailable(Text name) {
    return IsFree(AdModule::RewardedVideo) && rewardedVideoController.IsRewardedVideoAvailable(name);
}

bool BaseAdvertisingManager::IsBannerAvailable(Text name) {
    return IsFree(AdModule::Banner) && bannerController.IsBannerAvailable(name);
}

// Asks for no lock, as `lockAdReasons` has no entry for cross promotion.
bool BaseAdvertisingManager::IsCrossPromoInterstitialAvailable(Text name) {
    return !IsFullScreenAdShowing() && crossPromoController.IsInterstitialAvailable(name);
}

void BaseAdvertisingManager::TryShowAdByModule(AdModule module, Text adShowingPlacement, AdCallback callback) {
    if (module == AdModule::Banner) {
        // The wish and the placement are stored before the update, which reads both. The wish
        // outlives a refusal, so a later update can still show the banner.
        isNeedShowBanner = true;
        bannerController.SetAdvertisingPlacement(adShowingPlacement);
        UpdateBannerVisibility(std::move(callback));
    } else if (platform::ReachabilityHandler::Instance().NetworkStatus() == platform::NetworkStatus::NotReachable) {
        // Tested before the rule, so a player who is offline gets this answer even if the
        // placement would be refused as well.
        callback(AdActionResultType::NoInternet);
    } else if (IsAdModuleByPlacementAvailable(module, adShowingPlacement)) {
        ShowAdByModule(module, adShowingPlacement, std::move(callback));
    } else {
        callback(AdActionResultType::NotAvailable);
    }
}

void BaseAdvertisingManager::ShowAdByModule(AdModule module, Text placement, AdCallback callback) {
    // Leaves `isNeedShowBanner` as it is, so that `Controller_OnAdHide` can bring the banner back.
    bannerController.HideBanner();
    if (module == AdModule::RewardedVideo)
        rewardedVideoController.ShowVideo(placement, std::move(callback));
    else
        interstitialController.ShowInterstitial(placement, std::move(callback));
}

void BaseAdvertisingManager::UpdateBannerVisibility(AdCallback callback) {
    // A refusal hides the banner and drops the callback. Take a wanted banner: `LockAd` makes
    // `IsFree` false and the banner goes; once `UnlockAd` removes the last reason, it returns if
    // nothing else refuses it.
    if (isNeedShowBanner && IsBannerAvailable(bannerController.AdvertisingPlacement()))
        bannerController.ShowBanner(std::move(callback));
    else
        bannerController.HideBanner();
}

void BaseAdvertisingManager::TryHideAdByModule(AdModule module, AdCallback callback) {
    switch (module) {
    case AdModule::Banner:
        // Cleared first, so that an update set off by the hiding does not bring the banner back.
        isNeedShowBanner = false;
        bannerController.HideBanner(callback);
        break;
    case AdModule::RewardedVideo: rewardedVideoController.HideRewardedVideo(callback);
    case AdModule::Interstitial: interstitialController.HideInterstitial(callback);
    default: LogUnknownModule(module);
    }
}

void BaseAdvertisingManager::LockAd(AdModule adModule, Text reason) {
    // For a full-screen module the lock stops later shows but does not touch an ad that is already
    // on screen.
    lockAdReasons.At(adModule).push_back(reason);
    if (adModule == AdModule::Banner)
        UpdateBannerVisibility();
}

void BaseAdvertisingManager::UnlockAd(AdModule adModule, Text reason) {
    auto& reasons = lockAdReasons.At(adModule);
    // Takes out one entry per call: {"menu", "menu"} still locks after the first. An unknown
    // reason changes nothing.
    if (const auto held = std::ranges::find(reasons, reason); held != reasons.end())
        reasons.erase(held);
    if (adModule == AdModule::Banner)
        UpdateBannerVisibility();
}

void BaseAdvertisingManager::Controller_OnAdRespond(AdModule module, AdActionResultType result) {
    // The response can change what `IsBannerAvailable` says, so a waiting banner gets another try
    // before the listeners hear of it.
    if (module == AdModule::Banner && result == AdActionResultType::Success)
        UpdateBannerVisibility();
    OnAdRespond.RaiseGuarded(module, result);
}

void BaseAdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result) {
    OnAdShow.RaiseGuarded(module, result);
}

void BaseAdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result) {
    // Brings back the banner that `ShowAdByModule` hid. The banner's own hiding is left out, as
    // the update may hide the banner itself and would otherwise set itself off again.
    if (IsFullScreen(module))
        UpdateBannerVisibility();
    OnAdHide.RaiseGuarded(module, result);
}

} // namespace brisklane::ads
