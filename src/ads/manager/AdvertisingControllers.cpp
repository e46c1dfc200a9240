/*
 * Runs the show cycle for one kind of ad over several networks and turns the networks' reports
 * into log lines, analytics and controller events. Initialize parks each matching service in a
 * waiting list, and a successful start report moves it to the list that Probe walks. A show
 * request stores its placement, callback and showing flag before the module is started, and the
 * later show or hide report clears the flag and answers the callback. Banners replace the request
 * and show steps with their own, because they answer on the show report and can be hidden on
 * request. Cross-promotion adds a stored daily count around the shared steps.
 */
#include "ads/manager/AdvertisingControllers.h"

#include "core/storage/CustomPlayerPrefs.h"
#include "core/util/CustomDebug.h"
#include "core/util/ValueExtensions.h"

namespace brisklane::ads {
namespace {

namespace CustomDebug = core::CustomDebug;
namespace CustomPlayerPrefs = core::CustomPlayerPrefs;

// Both values are read back under these exact names, so a changed key reads as if nothing had been
// stored and the count and its window begin anew.
constexpr char ShownPerDayKey[] = "interstitialTimesShown";
constexpr char FirstShownKey[] = "interstitialFirstShown";
constexpr std::int64_t SecondsPerDay = 86400;

// These overloads give Probe a single name for availability methods that differ between the module
// kinds; the compiler picks one by the type of the controlled element.
bool HasAd(const IInterstitial& module) {
    return module.IsInterstitialAvailable();
}
bool HasAd(const IRewardedVideo& module) {
    return module.IsVideoAvailable();
}
bool HasAd(const IBanner& module) {
    return module.IsBannerAvailable();
}
bool HasAd(const ICrossPromo& module) {
    return module.IsInterstitialAvailable();
}

// Load, show and click reports consult this before sending analytics, so that such a service's
// events are not sent from here as well. Log lines and controller events are not affected by it.
bool SendsOwnAnalytics(const IAdvertisingService& service) {
    return service.ServiceName() == "crosspromo";
}

// The details are a template with their own numbering from {0}, formatted first and then put in as
// {4} of the outer text. With "; Delay = {0}" and 30, the line for an identifier abc ends in "AdId
// = abc; Delay = 30".
template <class... Args>
void LogReport(std::string_view report, const IAdvertisingService& service, AdModule module,
               const std::string& adIdentifier, std::string_view details = {}, const Args&... args) {
    if (CustomDebug::Enable)
        CustomDebug::LogFormat("On {0} {1}: AdType = {2}; AdId = {3}{4}", service.ServiceName(), report,
                               EnumName(module), adIdentifier, Format(details, args...));
}

// The integer division drops the fraction of a second, and the result is an int because that is
// what SetInt is given.
int UnixSeconds() {
    return static_cast<int>((DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::TicksPerSecond);
}

} // namespace

template <class T>
void AdvertisingController<T>::Initialize(const AdServices& advertisingServices,
                                          const AdAnalyticsTracker& adAnalyticsTracker) {
    analyticsTracker = &adAnalyticsTracker;
    for (const auto& service : advertisingServices) {
        for (const auto& candidate : service->SupportedAdsModules()) {
            if (const auto module = std::dynamic_pointer_cast<T>(candidate)) {
                startingServiceInfos.push_back({service, module});
                service->OnServiceInitialized.Subscribe(
                    this, &AdvertisingController::AdvertisingService_OnServiceInitialized);
                SubscribeOnServiceEvents(*module);
                // One module per service is enough here. Going on would subscribe to the same
                // service's start event again and list it twice.
                break;
            }
        }
    }
}

template <class T>
void AdvertisingController<T>::SubscribeOnServiceEvents(T& module) {
    module.OnAdClick.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdClick);
    module.OnAdShow.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdShow);
    module.OnAdHide.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdHide);
    module.OnAdRespond.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdRespond);
    // Expiry, request and impression reports end here: they are logged and sent to analytics, but
    // change no state and raise no controller event.
    module.OnAdExpire.Subscribe(this, [](IAdvertisingService& service, AdModule kind, int delay, Text id) {
        LogReport("AdExpire", service, kind, id, "; Delay = {0}", delay);
        AdAnalyticsTracker::SendAdExpire(service, kind, delay, id);
    });
    module.OnAdRequested.Subscribe(this, [](IAdvertisingService& service, AdModule kind, Text id) {
        LogReport("AdRequested", service, kind, id);
        AdAnalyticsTracker::SendAdRequested(service, kind, id);
    });
    module.OnImpressionDataReceive.Subscribe(
        this, [](IAdvertisingService& service, AdModule kind, Text json, Text id, float revenue) {
            LogReport("ImpressionDataReceive", service, kind, id, ";");
            AdAnalyticsTracker::SendImpressionDataReceive(service, kind, json, id, revenue);
        });
}

template <class T>
auto AdvertisingController<T>::Probe(Text placementName) const -> const Info* {
    for (const Info& info : advertisingServiceInfos) {
        const bool hasAd = HasAd(*info.controlledElement);
        // Decided at compile time: the cross-promotion controller sends no availability checks.
        if constexpr (!std::is_same_v<T, CrossPromoModuleImplementor>)
            analyticsTracker->SendAdAvailabilityCheck(*info.advertisingService, info.controlledElement->AdModule(),
                                                      hasAd, placementName);
        if (hasAd)
            return &info;
    }
    return nullptr;
}

template <class T>
T* AdvertisingController<T>::BeginShow(Text placement, AdCallback callback) {
    const Info* info = nullptr;
    // While an ad is showing, the stored placement must stay untouched, since the reports still to
    // come for that ad are labelled with it. The new request is then answered like one for which
    // no network has an ad.
    if (!isShowing && !advertisingServiceInfos.empty()) {
        advertisingPlacement = placement;
        info = Probe(placement);
    }
    if (!info) {
        callback(AdActionResultType::NotAvailable);
        return nullptr;
    }
    // Both are set before the caller starts the module, so a report raised from inside the
    // module's own show call already finds the callback and the flag.
    advertisingHideCallback = std::move(callback);
    isShowing = true;
    return info->controlledElement.get();
}

template <class T>
void AdvertisingController<T>::RefuseHide(const AdCallback& callback, const std::string& message) {
    isShowing = false;
    // The answer has to come before the throw, as nothing after it would run.
    callback(AdActionResultType::Error);
    throw NotSupportedError(message);
}

template <class T>
void AdvertisingController<T>::AdvertisingService_OnServiceInitialized(core::IInitializable& service,
                                                                       core::InitializationStatus status) {
    const auto starting = std::ranges::find_if(
        startingServiceInfos, [&](const Info& info) { return info.advertisingService.get() == &service; });
    // A service that reports anything but success stays in the waiting list, so a later success
    // can still admit it. A repeated success finds no entry there any more and adds no duplicate.
    if (status != core::InitializationStatus::Success || starting == startingServiceInfos.end())
        return;
    // Appending to a deque leaves pointers to its elements valid, which matters because Probe
    // hands out such pointers and the banner controller keeps one. The element is moved out before
    // the erase, which ends the iterator's validity.
    advertisingServiceInfos.push_back(std::move(*starting));
    startingServiceInfos.erase(starting);
}

template <class T>
void AdvertisingController<T>::AdvertisingService_OnAdRespond(IAdvertisingService& service, AdModule module, int delay,
                                                              AdActionResultType result, Text errorDescription,
                                                              Text adIdentifier) {
    LogReport("AdRespond", service, module, adIdentifier, "; Result = {0}; Error: {1}; Delay = {2}", EnumName(result),
              errorDescription, delay);
    if (!SendsOwnAnalytics(service))
        AdAnalyticsTracker::SendAdRespond(service, module, delay, result, errorDescription, adIdentifier);
    // Only a successful load replaces the identifier, so after a failed one the entry still names
    // the last ad that did load.
    for (Info& info : advertisingServiceInfos)
        if (result == AdActionResultType::Success && info.advertisingService.get() == &service)
            info.unitId = adIdentifier;
    OnAdRespond.Raise(module, delay, result, errorDescription, adIdentifier);
}

template <class T>
void AdvertisingController<T>::AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module,
                                                           AdActionResultType result, int delay, Text errorDescription,
                                                           Text adIdentifier) {
    LogReport("AdShow", service, module, adIdentifier, "; Result = {0}; Error: {1}; Delay = {2}", EnumName(result),
              errorDescription, delay);
    // The requester may ask for another placement on hearing of the error.
    const std::string placement = advertisingPlacement;
    if (!SendsOwnAnalytics(service))
        AdAnalyticsTracker::SendAdShow(service, module, result, delay, errorDescription, adIdentifier, placement);
    // A failed show gets no hide report to wait for, so the request ends here. The flag is cleared
    // and the callback taken out of its slot before it is called, which lets the requester start
    // another show from inside it. If it moves from placement A to B there, the subscribers below
    // still hear A for the failed one.
    if (result == AdActionResultType::Error) {
        isShowing = false;
        AnswerRequester(result);
    }
    OnAdShow.Raise(module, result, delay, errorDescription, adIdentifier, placement);
}

template <class T>
void AdvertisingController<T>::AdvertisingService_OnAdHide(IAdvertisingService& service, AdModule module,
                                                           AdActionResultType result, Text errorDescription,
                                                           Text adIdentifier) {
    LogReport("AdHide", service, module, adIdentifier, "; Result = {0}; Error: {1};", EnumName(result),
              errorDescription);
    // Cleared before the event, so that a subscriber asking for the next show is not turned away.
    isShowing = false;
    // Taken first, because a subscriber may begin the next show.
    const AdCallback requester = std::exchange(advertisingHideCallback, {});
    OnAdHide.RaiseGuarded(module, result, errorDescription, adIdentifier);
    requester(result);
}

template <class T>
void AdvertisingController<T>::AdvertisingService_OnAdClick(IAdvertisingService& service, AdModule module,
                                                            Text adIdentifier) {
    LogReport("AdClick", service, module, adIdentifier, ";");
    if (!SendsOwnAnalytics(service))
        AdAnalyticsTracker::SendAdClick(service, module, adIdentifier, advertisingPlacement);
    OnAdClick.Raise(module, adIdentifier, advertisingPlacement);
}

// The member templates are defined in this source file, so other files can link only against the
// kinds instantiated here. A controller for a new module kind needs its own line.
template class AdvertisingController<InterstitialModuleImplementor>;
template class AdvertisingController<RewardedVideoModuleImplementor>;
template class AdvertisingController<BannerModuleImplementor>;
template class AdvertisingController<CrossPromoModuleImplementor>;

void InterstitialController::ShowInterstitial(Text placement, AdCallback callback) {
    // Null means that BeginShow has already answered the callback, so there is nothing left to do.
    if (auto* module = BeginShow(placement, std::move(callback)))
        module->ShowInterstitial(placement);
}

void InterstitialController::HideInterstitial(const AdCallback& callback) {
    RefuseHide(callback, "HideInterstitial method for IInterstitial not implemented");
}

void RewardedVideoController::ShowVideo(Text placement, AdCallback callback) {
    if (auto* module = BeginShow(placement, std::move(callback)))
        module->ShowVideo(placement);
}

void RewardedVideoController::HideRewardedVideo(const AdCallback& callback) {
    RefuseHide(callback, "HideRewardedVideo method for IRewardedVideo not implemented");
}

void BannerController::ShowBanner(Text placement, AdCallback callback) {
    if (!placement.empty())
        advertisingPlacement = placement;
    ShowBanner(std::move(callback));
}

// BeginShow does not fit here, because it answers a second request with NotAvailable. A banner
// that is already requested or on screen counts as Success, and only a fruitless search gives
// NotAvailable.
void BannerController::ShowBanner(AdCallback callback) {
    const Info* info = isShowing ? nullptr : Probe(advertisingPlacement);
    if (!info) {
        callback(isShowing ? AdActionResultType::Success : AdActionResultType::NotAvailable);
        return;
    }
    advertisingHideCallback = std::move(callback);
    isShowing = true;
    // Remembered before the module is called, so that HideBanner goes to the network that was
    // asked, even if another one has an ad by then.
    activeBannerServiceInfo = info;
    info->controlledElement->ShowBanner(advertisingPlacement);
}

void BannerController::HideBanner(const AdCallback& callback) {
    if (isShowing && !activeBannerServiceInfo) {
        CustomDebug::Log("No active banner showing");
        callback(AdActionResultType::Error);
        return;
    }
    // The flag is no guide: the late report of an earlier hide clears it while this banner is on its way.
    isShowing = false;
    // The pointer is emptied before the module is called, so a report raised during that call no
    // longer sees an active banner. With no banner active there is nothing to hide, and the answer
    // is still Success.
    if (const Info* active = std::exchange(activeBannerServiceInfo, nullptr))
        active->controlledElement->HideBanner();
    callback(AdActionResultType::Success);
}

void BannerController::AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module,
                                                   AdActionResultType result, int delay, Text errorDescription,
                                                   Text adIdentifier) {
    // The late report of an earlier hide has cleared the flag if this banner was asked for straight after it.
    isShowing = isShowing || activeBannerServiceInfo;
    AdvertisingController::AdvertisingService_OnAdShow(service, module, result, delay, errorDescription, adIdentifier);
    // The base handler has already answered an Error. Answering again could use up the callback of
    // a new show that the requester began on hearing of it.
    if (result != AdActionResultType::Error)
        AnswerRequester(result);
}

auto CrossPromoController::IsInterstitialAvailable(Text placementName) const -> const Info* {
    // Brings the stored count up to date even when no ad is found. The daily maximum is not tested
    // here; AdvertisingManager compares the count with it.
    UpdateInterstitialDailyData();
    return Probe(placementName);
}

void CrossPromoController::ShowInterstitial(Text placement, AdCallback callback) {
    UpdateInterstitialDailyData();
    if (auto* module = BeginShow(placement, std::move(callback))) {
        // The count goes up before the module is called because the show report looks for a count
        // of exactly 1. It counts requests passed on to the module, not reports received.
        CustomPlayerPrefs::SetInt(ShownPerDayKey, core::NumericExtension::CountOneMore(CountInterstitialShownPerDay()));
        module->ShowInterstitial();
    }
}

void CrossPromoController::UpdateInterstitialDailyData() {
    // The subtraction is done in 64 bits so that it cannot overflow an int. With a window opened
    // at 1000000, the count survives at 1086400, exactly 86400 seconds later, and is reset from
    // 1086401 on. The -1 for a missing start lies so far back that it counts as run out.
    if (std::int64_t{UnixSeconds()} - FirstInterstitialShownDataInSeconds() > SecondsPerDay)
        CustomPlayerPrefs::SetInt(ShownPerDayKey, 0);
}

int CrossPromoController::CountInterstitialShownPerDay() {
    return CustomPlayerPrefs::GetInt(ShownPerDayKey);
}

int CrossPromoController::FirstInterstitialShownDataInSeconds() {
    return CustomPlayerPrefs::GetInt(FirstShownKey, -1);
}

void CrossPromoController::AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module,
                                                       AdActionResultType result, int delay, Text errorDescription,
                                                       Text adIdentifier) {
    AdvertisingController::AdvertisingService_OnAdShow(service, module, result, delay, errorDescription, adIdentifier);
    // A count of 1 marks the first ad since the last reset, and its show report opens the new
    // window. At 2 or more the start stays put, so later ads do not prolong the window.
    if (CountInterstitialShownPerDay() == 1)
        CustomPlayerPrefs::SetInt(FirstShownKey, UnixSeconds());
}

} // namespace brisklane::ads
