#pragma once

#include "core/services/AdvertisingContracts.h"

namespace brisklane::ads {

using core::AdActionResultType;
using core::AdModule;
using core::IAdvertisingService;

/// What one module of an ad network reports, on the main thread. Every event begins with the service and the kind of
/// ad; the other arguments are those of the operation that raises it.
class IEventAds {
public:
    using Text = const std::string&;
    template <class... Args>
    using Report = Event<IAdvertisingService&, AdModule, Args...>;

    virtual ~IEventAds() = default;

    Report<Text, Text, float> OnImpressionDataReceive;
    Report<Text> OnAdRequested;
    Report<int, AdActionResultType, Text, Text> OnAdRespond;
    Report<AdActionResultType, int, Text, Text> OnAdShow;
    Report<AdActionResultType, Text, Text> OnAdHide;
    Report<Text> OnAdClick;
    Report<int, Text> OnAdExpire;

    virtual void Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue) = 0;
    virtual void Invoke_OnAdRequested(Text adIdentifier) = 0;
    virtual void Invoke_OnAdRespond(int delay, AdActionResultType result, Text errorDescription, Text adIdentifier) = 0;
    virtual void Invoke_OnAdShow(AdActionResultType result, int delay, Text errorDescription, Text adIdentifier) = 0;
    virtual void Invoke_OnAdHide(AdActionResultType result, Text errorDescription, Text adIdentifier) = 0;
    virtual void Invoke_OnAdClick(Text adIdentifier) = 0;
    virtual void Invoke_OnAdExpire(int delay, Text adIdentifier) = 0;
};

/// A module that is asked to show must answer, with a hide report or with a show report of `Error`: nothing times out.
class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    [[nodiscard]] virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
};

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    [[nodiscard]] virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placementName) = 0;
};

class IBanner {
public:
    virtual ~IBanner() = default;
    [[nodiscard]] virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placementName) = 0;
    virtual void HideBanner() = 0;
};

class ICrossPromo {
public:
    virtual ~ICrossPromo() = default;
    [[nodiscard]] virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
};

/// The base of every module. The service owns it, and must outlive its use.
class EventAdsImplementor : public IEventAds, public Trackable {
public:
    explicit EventAdsImplementor(IAdvertisingService& service) : advertisingService(service) {}

    [[nodiscard]] virtual core::AdModule AdModule() const = 0;

    void Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue) final {
        OnImpressionDataReceive.Raise(advertisingService, AdModule(), impressionJsonData, adIdentifier, revenue);
    }
    void Invoke_OnAdRequested(Text adIdentifier) final {
        OnAdRequested.Raise(advertisingService, AdModule(), adIdentifier);
    }
    void Invoke_OnAdRespond(int delay, AdActionResultType result, Text errorDescription, Text adIdentifier) override {
        OnAdRespond.Raise(advertisingService, AdModule(), delay, result, errorDescription, adIdentifier);
    }
    void Invoke_OnAdShow(AdActionResultType result, int delay, Text errorDescription, Text adIdentifier) override {
        OnAdShow.Raise(advertisingService, AdModule(), result, delay, errorDescription, adIdentifier);
    }
    void Invoke_OnAdHide(AdActionResultType result, Text errorDescription, Text adIdentifier) override {
        OnAdHide.Raise(advertisingService, AdModule(), result, errorDescription, adIdentifier);
    }
    void Invoke_OnAdClick(Text adIdentifier) final { OnAdClick.Raise(advertisingService, AdModule(), adIdentifier); }
    void Invoke_OnAdExpire(int delay, Text adIdentifier) final {
        OnAdExpire.Raise(advertisingService, AdModule(), delay, adIdentifier);
    }

private:
    IAdvertisingService& advertisingService;
};

template <class Operations, AdModule Kind>
class ModuleImplementor : public EventAdsImplementor, public Operations {
public:
    using EventAdsImplementor::EventAdsImplementor;
    [[nodiscard]] core::AdModule AdModule() const final { return Kind; }

protected:
    /// For the setter of a module that asks its network whether it has an ad.
    [[noreturn]] static void RefuseAvailability() { throw NotSupportedError("The network decides what is available."); }
};

class InterstitialModuleImplementor : public ModuleImplementor<IInterstitial, AdModule::Interstitial> {
public:
    using ModuleImplementor::ModuleImplementor;
    virtual void SetIsInterstitialAvailable(bool value) = 0;
};

class RewardedVideoModuleImplementor : public ModuleImplementor<IRewardedVideo, AdModule::RewardedVideo> {
public:
    using ModuleImplementor::ModuleImplementor;
    virtual void SetIsVideoAvailable(bool value) = 0;
};

class BannerModuleImplementor : public ModuleImplementor<IBanner, AdModule::Banner> {
public:
    using ModuleImplementor::ModuleImplementor;
    virtual void SetIsBannerAvailable(bool value) = 0;
};

/// It reports as an interstitial, so the manager counts and spaces it as one.
class CrossPromoModuleImplementor : public ModuleImplementor<ICrossPromo, AdModule::Interstitial> {
public:
    using ModuleImplementor::ModuleImplementor;
    virtual void SetIsInterstitialAvailable(bool value) = 0;
};

} // namespace brisklane::ads
