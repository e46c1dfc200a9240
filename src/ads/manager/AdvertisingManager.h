#pragma once

#include "ads/manager/BaseAdvertisingManager.h"
#include "base/DateTime.h"

namespace brisklane::ads {

/// Decides whether an ad may be shown and who shows it, by the A/B rules and the player's level. By itself it shows an
/// interstitial after inactivity and on the return to the foreground, and the banner when one has loaded or the level
/// changes; every few interstitials are a cross-promotion. It starts from the bound `IAdvertisingManagerSettings`.
class AdvertisingManager final : public BaseAdvertisingManager,
                                 public core::IRegisterable,
                                 public std::enable_shared_from_this<AdvertisingManager> {
public:
    static void Describe(TypeBuilder<AdvertisingManager>& type);

    /// Null until a manager has bound itself.
    [[nodiscard]] static std::shared_ptr<core::IAdvertisingManager> Instance();

    [[nodiscard]] int Order() const override { return 4; }
    [[nodiscard]] int ServiceId() const override { return 3; }
    void Register(core::IServiceContainer& container, Action<> onCompleteCallback,
                  ErrorCallback onErrorCallback) override;

    void Initialize(const AdServices& adServices, std::shared_ptr<core::IAdvertisingNecessaryInfo> advertisingInfo,
                    const std::vector<std::shared_ptr<core::IAdvertisingAbTestData>>& abTestData,
                    const Placements& advertisingPlacements = {}) override;

    void TryShowAdByModule(AdModule module, Text adShowingPlacement, AdCallback callback = {}) override;
    /// The default settings when no A/B record has any.
    [[nodiscard]] core::RewardedVideoPlacementSettings GetPlacementSettings(Text placement) override;

    void UpdateInactivityTimer(float deltaTime) override;
    void ResetInactivityTimer() override { inactivityTimer = 0; }

private:
    void FillPlacements(const Placements& extra) override;

    [[nodiscard]] bool IsInterstitialAvailable(Text name) override;
    [[nodiscard]] bool IsInterstitialWithoutTimeAndMinLevelLimitAvailable(Text name);
    [[nodiscard]] bool IsInactivityInterstitialAvailable(Text name);
    [[nodiscard]] bool IsRewardedVideoAvailable(Text name) override;
    [[nodiscard]] bool IsBannerAvailable(Text name) override;
    [[nodiscard]] bool IsCrossPromoInterstitialAvailable(Text name) override;

    void Controller_OnAdRespond(AdModule module, AdActionResultType result) override;
    void Controller_OnAdShow(AdModule module, AdActionResultType result) override;
    void Controller_OnAdHide(AdModule module, AdActionResultType result) override;

    [[nodiscard]] const IInGameAdvertisingAbTestData& Rules() const;
    [[nodiscard]] const core::ICrossPromoAdvertisingAbTestData& CrossPromoRules() const;
    [[nodiscard]] const core::IAdvertisingNecessaryInfo& NecessaryInfo() const;

    std::shared_ptr<core::IAdvertisingNecessaryInfo> advertisingNecessaryInfo;
    std::shared_ptr<IInGameAdvertisingAbTestData> inGameAdvertisingAbTestData;
    std::shared_ptr<core::ICrossPromoAdvertisingAbTestData> crossPromoAdvertisingAbTestData;
    std::optional<AdsRewardedVideoPlacementsController> adsRewardedVideoPlacementsController;

    /// When any full-screen ad was last hidden.
    std::optional<DateTime> lastInterstitialShowDateTime;
    int interstitialTimesShown = 0;
    float inactivityTimer = 0;
    bool hasReportedStart = false;
};

} // namespace brisklane::ads
