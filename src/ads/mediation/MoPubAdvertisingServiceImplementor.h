#pragma once

#include "ads/mediation/QvMoPubManager.h"

namespace brisklane::ads {

/// The mediation SDK as an ad network, with one module for each entry of its settings. The SDK's first consent report
/// is the result of its start.
class MoPubAdvertisingServiceImplementor final : public IAdvertisingService, public Trackable {
public:
    /// Uses the settings asset. The keys are read at `Initialize`, so the A/B service may fill them until then.
    explicit MoPubAdvertisingServiceImplementor(std::shared_ptr<const MoPubAbTestKeysData> keys);
    explicit MoPubAdvertisingServiceImplementor(MoPubSettings settings);

    [[nodiscard]] bool IsSupportedByCurrentPlatform() const override { return true; }
    [[nodiscard]] std::string ServiceName() const override { return "mopub"; }
    [[nodiscard]] std::vector<std::shared_ptr<IEventAds>> SupportedAdsModules() const override { return modules; }

    [[nodiscard]] bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override { QvMoPubManager::SetUserConsent(isConsentAvailable); }
    void Initialize() override;

    /// These go straight to the SDK, past the ad manager's rules.
    static void ShowVideo() { QvMoPubManager::ShowVideo(); }
    static void ShowInterstitial() { QvMoPubManager::ShowInterstitial(); }
    static void ShowBanner() { QvMoPubManager::ShowBanner(); }
    static void HideBanner() { QvMoPubManager::HideBanner(); }

private:
    void UpdateSupportedAdsModules();
    void QvMoPubManager_OnUserConsentStatusChange(bool isConsentAvailable, AdActionResultType result,
                                                  const std::string& errorDescription);

    MoPubSettings moPubSettings;
    std::shared_ptr<const MoPubAbTestKeysData> moPubAbTestKeysData;
    std::vector<std::shared_ptr<IEventAds>> modules;
    bool hasReportedStart = false;
};

} // namespace brisklane::ads
