#pragma once

#include "core/services/AbTestContracts.h"
#include "core/services/StartupContracts.h"

namespace brisklane::ads {
class IEventAds;
}

namespace brisklane::core {

/// A kind of ad, or a set of kinds.
enum class AdModule { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

constexpr AdModule operator|(AdModule a, AdModule b) {
    return static_cast<AdModule>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdModule operator&(AdModule a, AdModule b) {
    return static_cast<AdModule>(static_cast<int>(a) & static_cast<int>(b));
}

enum class AdActionResultType { Error, Success, Skip, NoInternet, NotAvailable };

enum class RewardedVideoShowingAdsState { None, Rewarded, FreeReward };

/// The placement names that the game and advertising share. Placements are matched by text.
namespace AdPlacementType {
inline constexpr char GalleryOpen[] = "GalleryOpen";
inline constexpr char GalleryClose[] = "GalleryClose";
inline constexpr char SettingsOpen[] = "SettingsOpen";
inline constexpr char SettingsClose[] = "SettingsClose";
inline constexpr char Background[] = "Background";
inline constexpr char Inactivity[] = "Inactivity";
inline constexpr char BeforeResult[] = "BeforeResult";
inline constexpr char AfterResult[] = "AfterResult";
inline constexpr char InGameRestart[] = "InGameRestart";
inline constexpr char NineChests[] = "9ChestInterstitial";
inline constexpr char DefaultPlacement[] = "Default";
inline constexpr char DefaultPlacementWithoutTimeAndMinLevelLimit[] = "Default_WithoutTimeAndMinLevelLimit";
} // namespace AdPlacementType

struct AdvertisingPlacement {
    AdModule placementModule = AdModule::None;
    std::string placementName;
    /// Given the placement's name, tells whether it may show now.
    Delegate<bool(const std::string&)> placementAvailabilityChecker;
};

struct RewardedVideoPlacementSettings {
    RewardedVideoShowingAdsState showAdsState = RewardedVideoShowingAdsState::Rewarded;
    float reward = 0;
};

/// What advertising needs to know of the game.
class IAdvertisingNecessaryInfo {
public:
    virtual ~IAdvertisingNecessaryInfo() = default;

    Event<> OnPersonalDataDeletingDetect;
    Event<int> OnPlayerLevelUpdate;

    /// While it is true no ad is available.
    [[nodiscard]] virtual bool IsPersonalDataDeleted() const = 0;
    [[nodiscard]] virtual int CurrentPlayerLevel() const = 0;
};

/// One ad network.
class IAdvertisingService : public IInitializable {
public:
    /// The manager skips a service that answers false.
    [[nodiscard]] virtual bool IsSupportedByCurrentPlatform() const = 0;
    [[nodiscard]] virtual std::string ServiceName() const = 0;
    /// One module for each kind of ad that it serves.
    [[nodiscard]] virtual std::vector<std::shared_ptr<ads::IEventAds>> SupportedAdsModules() const = 0;
};

/// Bound by the game before the start-up queue runs.
class IAdvertisingManagerSettings {
public:
    virtual ~IAdvertisingManagerSettings() = default;

    std::vector<std::shared_ptr<IAdvertisingService>> adServices;
    std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo;
    std::vector<std::shared_ptr<IAdvertisingAbTestData>> abTestData;
    std::vector<AdvertisingPlacement> advertisingPlacements;
};

/// The game's view of advertising. Main thread only.
class IAdvertisingManager : public virtual IInitializationResultNotifier {
public:
    Event<AdModule, AdActionResultType> OnAdShow;
    Event<AdModule, AdActionResultType> OnAdHide;

    /// The placements come after the manager's own.
    virtual void Initialize(const std::vector<std::shared_ptr<IAdvertisingService>>& adServices,
                            std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo,
                            const std::vector<std::shared_ptr<IAdvertisingAbTestData>>& abTestData,
                            const std::vector<AdvertisingPlacement>& advertisingPlacements = {}) = 0;

    virtual void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                   Action<AdActionResultType> callback = {}) = 0;
    virtual void TryHideAdByModule(AdModule module, Action<AdActionResultType> callback = {}) = 0;
    [[nodiscard]] virtual bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName) = 0;
    [[nodiscard]] virtual RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) = 0;
    [[nodiscard]] virtual bool IsFullScreenAdShowing() const = 0;
    [[nodiscard]] virtual bool IsBannerShowing() const = 0;

    /// The game advances the timer in each frame without a touch, and resets it in each frame with one.
    virtual void UpdateInactivityTimer(float deltaTime) = 0;
    virtual void ResetInactivityTimer() = 0;

    /// A module is unavailable while any reason is held for it.
    virtual void LockAd(AdModule adModule, const std::string& reason) = 0;
    virtual void UnlockAd(AdModule adModule, const std::string& reason) = 0;

    /// The started service of class `T`; without one it logs an error and gives null.
    template <std::derived_from<IAdvertisingService> T>
    [[nodiscard]] std::shared_ptr<T> GetService() const {
        return std::dynamic_pointer_cast<T>(FindService(TypeOf<T>()));
    }

protected:
    [[nodiscard]] virtual std::shared_ptr<IAdvertisingService> FindService(const Type& type) const = 0;
};

} // namespace brisklane::core
