#pragma once

#include "ads/crosspromo/CrossPromoService.h"
#include "ads/manager/AdModules.h"

namespace brisklane::ads {

/// Presents the service's interstitials to the ad manager, and turns its events into the manager's reports.
class CrossPromoPluginModuleImplementor final : public CrossPromoModuleImplementor {
public:
    explicit CrossPromoPluginModuleImplementor(IAdvertisingService& service);

    bool IsInterstitialAvailable() const override;
    void SetIsInterstitialAvailable(bool /*value*/) override { RefuseAvailability(); }
    /// Reports a show with `Error` when there is nothing to show, or something is on screen already.
    void ShowInterstitial() override;

private:
    void CrossPromoService_AdAvailable(AdType adType);
    void CrossPromoService_AdStarted(AdType adType);
    void CrossPromoService_AdClosed(AdType adType, const AdImpressionResult& result);
};

/// Cross-promotion as one of the ad manager's networks.
class CrossPromoAdvertisingServiceImplementor final : public IAdvertisingService {
public:
    CrossPromoAdvertisingServiceImplementor(std::shared_ptr<core::IAdvertisingNecessaryInfo> gameData,
                                            std::shared_ptr<CrossPromoAbTestData> abTestData,
                                            std::shared_ptr<core::ICrossPromoTracker> tracker);

    std::string ServiceName() const override { return "crosspromo"; }
    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::vector<std::shared_ptr<IEventAds>> SupportedAdsModules() const override { return {interstitialModule}; }

    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool /*isConsentAvailable*/) override {}
    /// Succeeds at once, without waiting for the promotions service.
    void Initialize() override;

    void ShowAd(AdType adType, const std::string& placement, ImpressionCallback callback) {
        CrossPromoService::Instance().ShowAd(adType, placement, std::move(callback));
    }
    void ShowAd(AdType adType, ImpressionCallback callback = {}) {
        CrossPromoService::Instance().ShowAd(adType, std::move(callback));
    }

private:
    std::shared_ptr<core::IAdvertisingNecessaryInfo> gameData;
    std::shared_ptr<CrossPromoAbTestData> abTestData;
    std::shared_ptr<core::ICrossPromoTracker> tracker;
    std::shared_ptr<CrossPromoPluginModuleImplementor> interstitialModule;
};

} // namespace brisklane::ads
