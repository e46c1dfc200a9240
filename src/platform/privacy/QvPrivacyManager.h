#pragma once

#include "core/services/PlatformContracts.h"
#include "core/services/StartupContracts.h"
#include "core/util/SingletonBehaviour.h"
#include "platform/bridge/ReachabilityHandler.h"
#include "platform/privacy/PrivacyServerClient.h"

namespace brisklane::platform {

enum class PrivacyPluginResponse { None, AppInitializationAvailable };

/// An analytics SDK to which the privacy manager reports its dialogs. A game that has one binds it in the registry
/// before the start-up queue runs; without one the counts are dropped.
class IPrivacyAnalyticsBridge {
public:
    virtual ~IPrivacyAnalyticsBridge() = default;

    /// Raised when the SDK takes events. Like the callback below, it must come on the main thread.
    Event<> OnInitialize;

    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void FetchInstanceId(Action<const std::string&> callback) = 0;
};

/// Holds the start-up queue until the player's consent decision is known, and passes it to the bridges that
/// `QvPrivacySettings` names. Once the player's data have been deleted it never lets the queue go on.
class QvPrivacyManager final : public core::SingletonBehaviour<QvPrivacyManager>,
                               public core::IPrivacyManager,
                               public core::IRegisterable {
public:
    static void Describe(TypeBuilder<QvPrivacyManager>& type);

    /// Runs before the first scene loads; the engine's analytics stay off until the decision is known.
    static void DisableEngineAnalyticsOnLoad();

    /// Both are raised on the main thread; the second after the preferences have been wiped.
    [[nodiscard]] static Event<>& OnFirstGDPRPopupReadyToShow();
    [[nodiscard]] static Event<>& OnPersonalDataDeletingDetect();

    [[nodiscard]] bool IsPrivacyButtonAvailable() const override;
    [[nodiscard]] bool WasPersonalDataDeleted() const override;
    void SetWasPersonalDataDeleted(bool value) override;
    void GetTermsAndPolicyURI(Action<bool, const std::string&> callback) override;

    [[nodiscard]] int Order() const override { return -200; }
    [[nodiscard]] int ServiceId() const override { return 1000; }
    void Register(core::IServiceContainer& container, Action<> onCompleteCallback,
                  ErrorCallback onErrorCallback) override;
    void Initialize(Action<PrivacyPluginResponse> callback);

    static void SetUserConsent(bool isConsentAvailable);

    /// The advertising identifier that the uploads carry.
    [[nodiscard]] const std::string& Idfa() const { return server.idfa; }
    void SetIdfa(std::string value) { server.idfa = std::move(value); }
    /// Each starts its upload to the privacy server, unless one of its kind is under way.
    void TriggerAgreementSendActions() { server.SendAgreementMessage(); }
    void TriggerAddUserIDFASendActions() { server.SendAddUserIdfaMessage(); }
    void TriggerAddFirebaseIdSendActions() { server.SendAddUserFirebaseIdMessage(); }

private:
    void OnCreate() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;

    void FetchIdfa(Action<> fetchCallback);
    void CheckIdfa();
    void FetchFirebaseId();

    void CheckShowingPopup();
    void ProcessEeaCallback(bool isEEALocation);
    void ShowFirstSystemPopup();
    void FirstPopupFirstButtonClick();
    void FirstPopupSecondButtonClick();
    void ShowSecondSystemPopup();
    void SecondPopupFirstButtonClick();
    void SecondPopupSecondButtonClick();
    void ClickedSecondPopupButton(bool isAcceptButton);
    void TriggerInitCallback(PrivacyPluginResponse responseType, bool isConsentAvailable);
    void TriggerDataDeletingActions();
    void ShowDataDeletedSystemPopup();

    void SendStartPopupsAnalytics();
    void SendAnalytics(const std::string& eventName, int sendCount);

    void ReachabilityHandler_NetworkReachabilityStatusChanged(NetworkStatus networkStatus);
    void QvFirebaseManager_OnInitialize();

    PrivacyServerClient server{&SetUserConsent};
    Action<PrivacyPluginResponse> initCallback;
    bool isNeedShowFirstSystemPopupOnGameFocus = false;
    std::shared_ptr<IPrivacyAnalyticsBridge> analyticsBridge;
    bool isFirebaseAnalyticsInitialized = false;
};

} // namespace brisklane::platform
