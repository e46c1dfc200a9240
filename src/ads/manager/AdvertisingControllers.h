#pragma once

#include "ads/manager/AdAnalyticsTracker.h"

#include <deque>

namespace brisklane::ads {

using AdCallback = Action<AdActionResultType>;
using AdServices = std::vector<std::shared_ptr<IAdvertisingService>>;

template <class T>
struct AdvertisingServiceInfo {
    std::shared_ptr<IAdvertisingService> advertisingService;
    std::shared_ptr<T> controlledElement;
    /// The ad identifier of the service's last successful load.
    std::string unitId;
};

/// Drives the modules of one kind of all the networks that have started, and relays their reports. A requester's
/// callback is called at most once. Main thread only.
template <class T>
class AdvertisingController : public Trackable {
public:
    using Text = const std::string&;
    using Info = AdvertisingServiceInfo<T>;

    /// The arguments are those of the modules' events; the last text of a show or a click is the placement.
    Event<AdModule, int, AdActionResultType, Text, Text> OnAdRespond;
    Event<AdModule, AdActionResultType, int, Text, Text, Text> OnAdShow;
    Event<AdModule, AdActionResultType, Text, Text> OnAdHide;
    Event<AdModule, Text, Text> OnAdClick;

    /// Call it before the services start. The tracker must outlive the controller.
    void Initialize(const AdServices& advertisingServices, const AdAnalyticsTracker& adAnalyticsTracker);

    /// From the request until the hide report, or a show report with `Error`.
    [[nodiscard]] bool IsShowing() const { return isShowing; }
    [[nodiscard]] const std::string& AdvertisingPlacement() const { return advertisingPlacement; }
    void SetAdvertisingPlacement(std::string value) { advertisingPlacement = std::move(value); }

protected:
    /// The first network that has an ad ready, in the order in which they started; null when none has.
    [[nodiscard]] const Info* Probe(Text placementName) const;
    /// Takes a request for a full-screen ad and gives the module that is to show it, or answers `NotAvailable`.
    [[nodiscard]] T* BeginShow(Text placement, AdCallback callback);
    [[noreturn]] void RefuseHide(const AdCallback& callback, const std::string& message);
    void AnswerRequester(AdActionResultType result) { std::exchange(advertisingHideCallback, {})(result); }

    virtual void AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module, AdActionResultType result,
                                             int delay, Text errorDescription, Text adIdentifier);

    std::string advertisingPlacement = "EMPTY_PLACEMENT";
    AdCallback advertisingHideCallback;
    bool isShowing = false;

private:
    void SubscribeOnServiceEvents(T& module);
    void AdvertisingService_OnServiceInitialized(core::IInitializable& service, core::InitializationStatus status);
    void AdvertisingService_OnAdRespond(IAdvertisingService& service, AdModule module, int delay,
                                        AdActionResultType result, Text errorDescription, Text adIdentifier);
    void AdvertisingService_OnAdHide(IAdvertisingService& service, AdModule module, AdActionResultType result,
                                     Text errorDescription, Text adIdentifier);
    void AdvertisingService_OnAdClick(IAdvertisingService& service, AdModule module, Text adIdentifier);

    std::vector<Info> startingServiceInfos;
    /// It only grows, and its entries stay where they are.
    std::deque<Info> advertisingServiceInfos;
    const AdAnalyticsTracker* analyticsTracker = nullptr;
};

/// The availability tests give the chosen network, or null.
class InterstitialController final : public AdvertisingController<InterstitialModuleImplementor> {
public:
    [[nodiscard]] const Info* IsInterstitialAvailable(Text placementName) const { return Probe(placementName); }
    void ShowInterstitial(Text placement, AdCallback callback);
    /// No network can: it answers `Error` and raises `NotSupportedError`.
    [[noreturn]] void HideInterstitial(const AdCallback& callback);
};

class RewardedVideoController final : public AdvertisingController<RewardedVideoModuleImplementor> {
public:
    [[nodiscard]] const Info* IsRewardedVideoAvailable(Text placementName) const { return Probe(placementName); }
    void ShowVideo(Text placement, AdCallback callback);
    /// No network can: it answers `Error` and raises `NotSupportedError`.
    [[noreturn]] void HideRewardedVideo(const AdCallback& callback);
};

/// A banner's requester hears the show report, where a full-screen ad's hears the hide report.
class BannerController final : public AdvertisingController<BannerModuleImplementor> {
public:
    [[nodiscard]] const Info* IsBannerAvailable(Text placementName) const { return Probe(placementName); }
    /// An empty placement keeps the last one.
    void ShowBanner(Text placement, AdCallback callback);
    void ShowBanner(AdCallback callback);
    void HideBanner(const AdCallback& callback = {});

private:
    void AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module, AdActionResultType result,
                                     int delay, Text errorDescription, Text adIdentifier) override;

    const Info* activeBannerServiceInfo = nullptr;
};

/// Also counts its interstitials, in a window of 24 hours that the first one opens.
class CrossPromoController final : public AdvertisingController<CrossPromoModuleImplementor> {
public:
    [[nodiscard]] const Info* IsInterstitialAvailable(Text placementName) const;
    void ShowInterstitial(Text placement, AdCallback callback);

    /// Resets the count when the window has run out.
    static void UpdateInterstitialDailyData();
    [[nodiscard]] static int CountInterstitialShownPerDay();
    /// In Unix seconds; -1 before the first show.
    [[nodiscard]] static int FirstInterstitialShownDataInSeconds();

private:
    void AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module, AdActionResultType result,
                                     int delay, Text errorDescription, Text adIdentifier) override;
};

} // namespace brisklane::ads
