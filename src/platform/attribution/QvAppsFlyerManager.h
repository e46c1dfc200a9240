#pragma once

#include "core/services/AnalyticsContracts.h"
#include "platform/attribution/QvAppsFlyerSettings.h"
#include "platform/http/HttpClient.h"

namespace brisklane::platform {

/// Names that the attribution service gives a meaning to.
namespace QvAppsFlyerEvents {
inline constexpr const char* LevelAchieved = "af_level_achieved";
inline constexpr const char* Param1 = "af_param_1";
inline constexpr const char* Param10 = "af_param_10";
} // namespace QvAppsFlyerEvents

/// The bridge to the attribution SDK. The Java calls are safe on any thread.
class QvAppsFlyerManager {
public:
    enum class InitializationStatus { None, Success, Failed };
    static constexpr const char* DefaultCampaignName = "CommonxPromo";
    /// The Java side has them, but promotions are tracked over HTTP.
    static constexpr const char* METHOD_TRACK_CROSS_PROMO_CLICK = "QvAppsFlyerTrackCrossPromoClick";
    static constexpr const char* METHOD_TRACK_CROSS_PROMO_SHOW = "QvAppsFlyerTrackCrossPromoShow";

    static void Describe(TypeBuilder<QvAppsFlyerManager>& type);

    /// Both are raised on a Java thread.
    [[nodiscard]] static Event<InitializationStatus>& OnAppsFlyerInit();
    [[nodiscard]] static Event<>& OnConversionDataReceived();

    static void SetUserConsent(bool isConsentAvailable);
    /// Only the first call counts. Before `SetUserConsent` it logs an error and quits the application.
    static void Initialize(const AppsFlyerSettings& appsFlyerSettings);
    static void Initialize(std::optional<bool> isDebug = {});
    [[nodiscard]] static bool IsInitializationStarted();

    static void LogRichEvent(const std::string& eventName, const std::optional<core::EventParameters>& parameters);
    static void LogEvent(const std::string& eventName, const std::string& value);
    [[nodiscard]] static std::string QvAppsFlyerGetAppsFlyerUID();
    [[nodiscard]] static std::string GetCampaignName();

    /// One GET each, never retried; the callback hears whether it was answered with 200. Main thread only.
    static void TrackCrossPromoImpression(const std::string& appId, const HttpFields& parameters,
                                          Action<bool> callback = {});
    static void TrackCrossPromoClick(const std::string& appId, const HttpFields& parameters,
                                     Action<bool> callback = {});
};

} // namespace brisklane::platform
