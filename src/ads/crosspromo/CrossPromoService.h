#pragma once

#include "ads/crosspromo/AdSource.h"
#include "ads/crosspromo/CrossPromoAbTestData.h"
#include "ads/crosspromo/CrossPromoSettings.h"
#include "core/services/AdvertisingContracts.h"

namespace brisklane::ads {

/// Promotes the maker's other games: fetches the catalogue, keeps one promotion of each type ready, and shows it. Main
/// thread only.
class CrossPromoService final : public Trackable {
public:
    /// The service bound in the registry at the first call, or else a new one.
    static CrossPromoService& Instance();

    /// These come in the order raised, after the call that caused them has returned. Each start is followed by a close.
    Event<AdType> AdAvailable;
    Event<AdType> AdStarted;
    Event<AdType, const AdImpressionResult&> AdClosed;

    /// Connects as soon as the tracker knows the player's campaign. Only the first call counts; a missing argument
    /// raises `NullReferenceError`.
    void Initialize(const ICrossPromoSettings& settings, std::shared_ptr<core::IAdvertisingNecessaryInfo> gameData,
                    std::shared_ptr<CrossPromoAbTestData> abTestData,
                    std::shared_ptr<core::ICrossPromoTracker> crossPromoTracker);
    [[nodiscard]] bool IsInitialized() const { return apiClient != nullptr; }

    /// Null before `Initialize`.
    [[nodiscard]] const std::shared_ptr<core::IAdvertisingNecessaryInfo>& GameData() const { return gameData; }
    [[nodiscard]] const std::shared_ptr<CrossPromoAbTestData>& AbTestData() const { return abTestData; }
    [[nodiscard]] const std::shared_ptr<core::ICrossPromoTracker>& Tracker() const { return tracker; }
    [[nodiscard]] static std::filesystem::path GetCachePath();

    [[nodiscard]] bool IsAdAvailable(AdType adType) const;
    /// The callback hears once: of the close, or at once why nothing is shown.
    void ShowAd(AdType adType, const std::string& placement, ImpressionCallback callback);
    void ShowAd(AdType adType, ImpressionCallback callback = {}) {
        ShowAd(adType, EnumName(adType), std::move(callback));
    }

    [[nodiscard]] IAdSource* GetAdSource(AdType adType) const;
    [[nodiscard]] AdSourceDirector* GetAdSourceDirector(AdType adType) const {
        return GetAdSourceDirector(EnumName(adType));
    }
    /// The identifier's case does not matter.
    [[nodiscard]] AdSourceDirector* GetAdSourceDirector(std::string_view identifier) const;

    /// Asks for the catalogue once more. If that fails, nothing changes.
    Task<> ReloadWaterfall();
    void Connect();
    void Disconnect();
    [[nodiscard]] ads::ConnectionStatus ConnectionStatus() const;

    /// For the sources.
    void RaiseAdAvailableEvent(AdType adType);
    void RaiseAdStartedEvent(AdType adType);
    void RaiseAdClosedEvent(AdType adType, const AdImpressionResult& result);

private:
    void OnConversionDataReceived();
    void OnAdSourcesConfigurationReceived(const AdSourcesConfiguration& context);
    void OnDisconnecting(IApiClient& client);

    std::shared_ptr<core::IAdvertisingNecessaryInfo> gameData;
    std::shared_ptr<CrossPromoAbTestData> abTestData;
    std::shared_ptr<core::ICrossPromoTracker> tracker;
    std::shared_ptr<IApiClient> apiClient;
    std::shared_ptr<ContentProvider> contentProvider;
    std::vector<std::unique_ptr<AdSourceDirector>> adSourceDirectors;
    CancellationSource reloadCancellation;
};

/// Makes the module's components and settings known to content.
void RegisterCrossPromoTypes();

} // namespace brisklane::ads
