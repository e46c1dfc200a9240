/*
 * Keeps one video request pending and polls the ad manager on each update until the wanted
 * placement is available. ShowVideo stores the request and hides a visible banner; then either
 * OnUpdate starts the video or CancelRequest drops it. Both take the request out before they call
 * back, and both bring a hidden banner back.
 */
#include "game/gui/RequestVideoShowController.h"

#include "game/gui/GuiSupport.h"

namespace brisklane::game {
namespace {

using core::AdModule;

void ReopenBanner() {
    core::IAdvertisingManager& adManager = RequireAdManager();
    if (adManager.IsAdModuleByPlacementAvailable(AdModule::Banner, core::AdPlacementType::DefaultPlacement))
        adManager.TryShowAdByModule(AdModule::Banner, core::AdPlacementType::DefaultPlacement);
}

} // namespace

void RequestVideoShowController::ShowVideo(Action<core::AdActionResultType> showVideoCallBack,
                                           std::string adShowingPlacement, Action<> startShowingCallback,
                                           Action<> cancelShowingCallback) {
    // Read before the banner is hidden, since this value later decides whether it is reopened.
    const bool isBannerShowing = RequireAdManager().IsBannerShowing();
    request = {std::move(showVideoCallBack), std::move(adShowingPlacement), std::move(startShowingCallback),
               std::move(cancelShowingCallback), isBannerShowing};
    if (isBannerShowing)
        RequireAdManager().TryHideAdByModule(AdModule::Banner);
}

void RequestVideoShowController::CancelRequest() {
    // Emptied first, so a callback that makes a new request does not have it wiped afterwards.
    const auto cancelled = std::exchange(request, std::nullopt);
    if (!cancelled)
        return;
    cancelled->cancelShowingCallback();
    if (cancelled->hasHiddenBanner)
        ReopenBanner();
}

void RequestVideoShowController::OnUpdate() {
    if (!request ||
        !RequireAdManager().IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, request->adShowingPlacement))
        return;
    // With the request taken out, the next update cannot start the same video twice, and
    // CancelRequest no longer affects a video that has started.
    const Request started = *std::exchange(request, std::nullopt);
    started.startShowingCallback();
    // The result arrives later, so the lambda carries its own copy of the request.
    RequireAdManager().TryShowAdByModule(AdModule::RewardedVideo, started.adShowingPlacement,
                                         [started](core::AdActionResultType result) {
                                             started.showVideoCallBack(result);
                                             if (started.hasHiddenBanner)
                                                 ReopenBanner();
                                         });
}

} // namespace brisklane::game
