/*
 * Presents the static MoPub bridge as an advertising service. The constructor builds a module for
 * each settings entry, and each module subscribes at once to the bridge's shared events, so the
 * modules are listening before `Initialize` starts the SDK. Calls go down from a module to
 * `QvMoPubManager`, and results come back as bridge events, which a module passes on when they
 * concern its own kind of ad. The service itself listens to the consent event alone and turns the
 * first report into `OnServiceInitialized`.
 */
#include "ads/mediation/MoPubAdvertisingServiceImplementor.h"

namespace brisklane::ads {
namespace {

/// Reports the bridge's events about its own kind of ad.
template <class Base>
class MoPubModule : public Base {
public:
    // The bridge has one set of events for the three kinds of ad, so each module subscribes to the
    // same list and leaves the sorting to `Follow`.
    explicit MoPubModule(IAdvertisingService& service) : Base(service) {
        auto& events = QvMoPubManager::GetEvents();
        Follow(events.OnAdRequested, &IEventAds::Invoke_OnAdRequested);
        Follow(events.OnAdRespond, &IEventAds::Invoke_OnAdRespond);
        Follow(events.OnImpressionDataReceive, &IEventAds::Invoke_OnImpressionDataReceive);
        Follow(events.OnMoPubAdShow, &IEventAds::Invoke_OnAdShow);
        Follow(events.OnMoPubAdHide, &IEventAds::Invoke_OnAdHide);
        Follow(events.OnMoPubAdClick, &IEventAds::Invoke_OnAdClick);
        Follow(events.OnMoPubAdExpire, &IEventAds::Invoke_OnAdExpire);
    }

protected:
    /// An ad can expire between the manager's test and the show, and the requester must still get an answer.
    void Show(bool (*show)()) {
        // True means that the SDK was asked to show the ad, and the answer then comes through
        // `OnMoPubAdShow`. False brings no event, so the error is reported from here.
        if (!show())
            this->Invoke_OnAdShow(AdActionResultType::Error, 0, "No ad is ready", "");
    }

private:
    template <class... Args>
    void Follow(Event<AdModule, Args...>& event, void (IEventAds::*report)(Args...)) {
        // `Args` is deduced from both the event and the operation, so a pair whose arguments
        // differ after the kind of ad does not compile. A banner click runs the handler of each
        // module, but the interstitial and video modules drop it.
        event.Subscribe(this, [this, report](AdModule module, Args... args) {
            if (module == this->AdModule())
                (this->*report)(args...);
        });
    }
};

class MoPubInterstitialModuleImplementor final : public MoPubModule<InterstitialModuleImplementor> {
public:
    using MoPubModule::MoPubModule;
    [[nodiscard]] bool IsInterstitialAvailable() const override { return QvMoPubManager::IsInterstitialAvailable(); }
    // Availability is asked of the SDK at each call, so there is no stored value that a caller
    // could set.
    void SetIsInterstitialAvailable(bool /*value*/) override { RefuseAvailability(); }
    void ShowInterstitial(Text /*placementName*/) override { Show(QvMoPubManager::ShowInterstitial); }
};

class MoPubRewardedVideoModuleImplementor final : public MoPubModule<RewardedVideoModuleImplementor> {
public:
    using MoPubModule::MoPubModule;
    [[nodiscard]] bool IsVideoAvailable() const override { return QvMoPubManager::IsVideoAvailable(); }
    void SetIsVideoAvailable(bool /*value*/) override { RefuseAvailability(); }
    void ShowVideo(Text /*placementName*/) override { Show(QvMoPubManager::ShowVideo); }
};

class MoPubBannerModuleImplementor final : public MoPubModule<BannerModuleImplementor> {
public:
    using MoPubModule::MoPubModule;
    [[nodiscard]] bool IsBannerAvailable() const override { return QvMoPubManager::IsBannerAvailable(); }
    void SetIsBannerAvailable(bool /*value*/) override { RefuseAvailability(); }
    void ShowBanner(Text /*placementName*/) override { Show(QvMoPubManager::ShowBanner); }
    void HideBanner() override { QvMoPubManager::HideBanner(); }
};

std::shared_ptr<IEventAds> MakeModule(AdModule module, IAdvertisingService& service) {
    switch (module) {
    case AdModule::RewardedVideo: return std::make_shared<MoPubRewardedVideoModuleImplementor>(service);
    case AdModule::Interstitial: return std::make_shared<MoPubInterstitialModuleImplementor>(service);
    case AdModule::Banner: return std::make_shared<MoPubBannerModuleImplementor>(service);
    // `None` or a combination of kinds ends here too. The exception leaves the service's
    // constructor, so one such entry prevents the whole service from being built.
    default: throw NotSupportedError(fmt::format("Module {} not implemented in MoPub", EnumName(module)));
    }
}

} // namespace

MoPubAdvertisingServiceImplementor::MoPubAdvertisingServiceImplementor(std::shared_ptr<const MoPubAbTestKeysData> keys)
    : MoPubAdvertisingServiceImplementor(QvMoPubSettings::GetMoPubSettings()) {
    moPubAbTestKeysData = std::move(keys);
}

MoPubAdvertisingServiceImplementor::MoPubAdvertisingServiceImplementor(MoPubSettings settings)
    : moPubSettings(std::move(settings)) {
    UpdateSupportedAdsModules();
}

void MoPubAdvertisingServiceImplementor::UpdateSupportedAdsModules() {
    modules.clear();
    for (const AdModule module : moPubSettings.GetModules())
        modules.push_back(MakeModule(module, *this));
}

void MoPubAdvertisingServiceImplementor::Initialize() {
    QvMoPubManager::GetEvents().OnUserConsentStatusChange.Subscribe(
        this, &MoPubAdvertisingServiceImplementor::QvMoPubManager_OnUserConsentStatusChange);
    // Null keys are skipped here, because `SetAbTestKeysData` throws on null. This must come
    // before the start: it rewrites the entries that `moPubSettings` shares with the asset, and
    // the start reads their unit ids.
    if (moPubAbTestKeysData)
        QvMoPubSettings::SetAbTestKeysData(moPubAbTestKeysData);
    QvMoPubManager::Initialize(moPubSettings);
}

void MoPubAdvertisingServiceImplementor::QvMoPubManager_OnUserConsentStatusChange(
    bool /*isConsentAvailable*/, AdActionResultType result, const std::string& /*errorDescription*/) {
    using enum core::InitializationStatus;
    // `std::exchange` gives the old value, so the first report passes and later changes of consent
    // do not announce the start again.
    if (std::exchange(hasReportedStart, true))
        return;
    // `Success` and `Error` become `Success` and `Failed`; any other result is reported as `None`.
    const auto failure = result == AdActionResultType::Error ? Failed : None;
    OnServiceInitialized.Raise(*this, result == AdActionResultType::Success ? Success : failure);
}

} // namespace brisklane::ads
