#pragma once

#include "ads/mediation/QvMoPubSettings.h"

namespace brisklane::ads {

enum class MoPubConsentStatus {
    StatusUnknown,
    StatusDenied,
    StatusDoNotTrack,
    StatusPotentialWhitelist,
    StatusConsented
};

/// The bridge to the mediation SDK. Call it on the main thread; its events are raised there too.
class QvMoPubManager {
public:
    using Text = const std::string&;

    /// After the kind of ad, the arguments are those of `IEventAds`'s operations.
    struct Events {
        Event<> OnUserConsentWindowShowed;
        /// Whether there is consent, the result of the SDK's start, and an error text.
        Event<bool, AdActionResultType, Text> OnUserConsentStatusChange;
        Event<AdModule, Text, Text, float> OnImpressionDataReceive;
        Event<AdModule, Text> OnAdRequested;
        Event<AdModule, int, AdActionResultType, Text, Text> OnAdRespond;
        Event<AdModule, AdActionResultType, int, Text, Text> OnMoPubAdShow;
        Event<AdModule, AdActionResultType, Text, Text> OnMoPubAdHide;
        Event<AdModule, Text> OnMoPubAdClick;
        Event<AdModule, int, Text> OnMoPubAdExpire;
    };

    static void Describe(TypeBuilder<QvMoPubManager>& type);
    [[nodiscard]] static Events& GetEvents() { return Global<Events>(); }

    static void SetUserConsent(bool isConsentAvailable);
    [[nodiscard]] static MoPubConsentStatus CurrentConsentStatus();
    static void SetCurrentConsentStatus(MoPubConsentStatus status);

    /// Before `SetUserConsent` it logs an error and quits the application, unless the SDK is to ask for consent itself.
    static void Initialize(const MoPubSettings& settings = QvMoPubSettings::GetMoPubSettings());
    static void InitializeWithABTestData(const std::shared_ptr<const MoPubAbTestKeysData>& keys);
    [[nodiscard]] static std::string SDKVersion();

    [[nodiscard]] static bool IsVideoAvailable();
    [[nodiscard]] static bool IsInterstitialAvailable();
    [[nodiscard]] static bool IsBannerAvailable();
    /// Each gives false when the SDK has no such ad; no event follows then.
    static bool ShowVideo();
    static bool ShowInterstitial();
    static bool ShowBanner();
    static void HideBanner();
};

} // namespace brisklane::ads
