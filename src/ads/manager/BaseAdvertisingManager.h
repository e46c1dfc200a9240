#pragma once

#include "ads/manager/AdvertisingControllers.h"
#include "ads/manager/AdvertisingPlacements.h"
#include "core/scheduling/ServicesInitializer.h"

namespace brisklane::ads {

/// The machinery of showing ads, without a game's rules: the networks, the placement table, the locks, and the banner
/// that gives way to full-screen ads. Main thread only.
class BaseAdvertisingManager : public core::ServicesInitializer, public core::IAdvertisingManager {
public:
    using Text = const std::string&;
    using Placements = std::vector<core::AdvertisingPlacement>;

    BaseAdvertisingManager();
    /// A bare manager, made at first use and not started. The game's is `AdvertisingManager::Instance`.
    [[nodiscard]] static BaseAdvertisingManager& Instance();

    Event<AdModule, AdActionResultType> OnAdRespond;
    Event<AdModule> OnAdClick;

    /// Starts those of the services that the platform supports. The player and the A/B records only matter to rules.
    void Initialize(const AdServices& adServices, std::shared_ptr<core::IAdvertisingNecessaryInfo> advertisingInfo,
                    const std::vector<std::shared_ptr<core::IAdvertisingAbTestData>>& abTestData,
                    const Placements& advertisingPlacements = {}) override;

    /// A banner that its rule refuses is shown as soon as the rule allows, and that request is never answered.
    void TryShowAdByModule(AdModule module, Text adShowingPlacement, AdCallback callback = {}) override;
    /// Only a banner can be hidden; for a full-screen ad it answers `Error` and raises `NotSupportedError`.
    void TryHideAdByModule(AdModule module, AdCallback callback = {}) override;
    [[nodiscard]] bool IsAdModuleByPlacementAvailable(AdModule module, Text placementName) override;

    [[nodiscard]] bool IsFullScreenAdShowing() const override;
    [[nodiscard]] bool IsBannerShowing() const override { return bannerController.IsShowing(); }

    /// A reason that is given twice must be withdrawn twice.
    void LockAd(AdModule adModule, Text reason) override;
    void UnlockAd(AdModule adModule, Text reason) override;

    /// Without rules every placement has the default settings, and inactivity brings no ad.
    [[nodiscard]] core::RewardedVideoPlacementSettings GetPlacementSettings(Text /*placement*/) override { return {}; }
    void UpdateInactivityTimer(float /*deltaTime*/) override {}
    void ResetInactivityTimer() override {}

protected:
    virtual void FillPlacements(const Placements& extra);

    [[nodiscard]] virtual bool IsInterstitialAvailable(Text name);
    [[nodiscard]] virtual bool IsRewardedVideoAvailable(Text name);
    [[nodiscard]] virtual bool IsBannerAvailable(Text name);
    [[nodiscard]] virtual bool IsCrossPromoInterstitialAvailable(Text name);

    virtual void Controller_OnAdRespond(AdModule module, AdActionResultType result);
    virtual void Controller_OnAdShow(AdModule module, AdActionResultType result);
    virtual void Controller_OnAdHide(AdModule module, AdActionResultType result);

    [[nodiscard]] static bool IsFullScreen(AdModule module) {
        return module == AdModule::Interstitial || module == AdModule::RewardedVideo;
    }

    AdvertisingPlacementsController advertisingPlacementsController;
    AdAnalyticsTracker analyticsTracker;
    CrossPromoController crossPromoController;
    BannerController bannerController;

private:
    template <class T>
    void Relay(AdvertisingController<T>& controller);
    [[nodiscard]] std::shared_ptr<IAdvertisingService> FindService(const Type& type) const override;
    void Controller_OnAdClick(AdModule module) { OnAdClick.RaiseGuarded(module); }
    [[nodiscard]] bool IsFree(AdModule module) const;
    void ShowAdByModule(AdModule module, Text placement, AdCallback callback);
    void UpdateBannerVisibility(AdCallback callback = {});

    InterstitialController interstitialController;
    RewardedVideoController rewardedVideoController;
    bool isNeedShowBanner = false;
    OrderedMap<AdModule, std::vector<std::string>> lockAdReasons{
        {AdModule::Banner, {}}, {AdModule::Interstitial, {}}, {AdModule::RewardedVideo, {}}};
};

} // namespace brisklane::ads
