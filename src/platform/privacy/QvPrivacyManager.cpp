/*
 * Runs start-up as a chain of callbacks: advertising identifier, server status, then
 * CheckShowingPopup, which uses a stored decision or goes through the location check and, if
 * needed, two popups. The paths that let the game go on meet in TriggerInitCallback, which hands
 * out the consent before it releases the start-up queue. Deleted data ends the chain in
 * TriggerDataDeletingActions instead, and the queue stays held. Decisions and popup counts are
 * kept in PrivacyPrefs, so that uploads and analytics that cannot go out yet can follow once the
 * network or the SDK is ready.
 */
#include "platform/privacy/QvPrivacyManager.h"

#include "base/Global.h"
#include "base/Text.h"
#include "core/services/EventDispatcher.h"
#include "core/services/Services.h"
#include "engine/app/Application.h"
#include "platform/bridge/ConsentSetter.h"
#include "platform/bridge/OnMainThread.h"
#include "platform/bridge/QvActivity.h"
#include "platform/privacy/PrivacyPrefs.h"
#include "platform/privacy/QvEeaLocationManager.h"
#include "platform/privacy/QvPrivacySettings.h"

namespace brisklane::platform {

using namespace core;
using namespace PrivacyPrefs;

namespace {

using enum QvAndroidButtonOnPopup::ButtonIndex;
using enum PrivacyPluginResponse;

constexpr float MinFirstPopupDelay = 0.1f;

constexpr auto PopupTitle = "Important";
constexpr auto AcceptLabel = "ACCEPT";
constexpr auto TermsText = "By choosing ACCEPT, I agree with the Terms of Use and Privacy Policy.";
constexpr auto ConsentText =
    "Tap ACCEPT to get better experience in the game and receive personalized ads. When you tap ACCEPT, you let our ad "
    "partners to reach you with personalized ads, delivering high quality content that is relevant to you, and process "
    "your data for this purpose. Such processing should help to ensure the quality of relevant titles and improve "
    "experience of users.  Check out our privacy policy to know who our ad partners are and what kind of data they "
    "process. You must be at least 16 years old to ACCEPT.";
constexpr auto DataDeletedTitle = "Data removal";
constexpr auto DataDeletedText =
    "Your data is being deleted. Please reinstall the game to start from the very beginning.";

struct PrivacyEvents {
    Event<> onFirstPopupReadyToShow;
    Event<> onPersonalDataDeletingDetect;
};

bool IsOnline() {
    return Application::InternetReachability() != NetworkReachability::NotReachable;
}

void ShowPopup(const std::string& title, const std::string& message,
               const std::vector<QvAndroidButtonOnPopup>& buttons) {
    // Not cancelable, so the player is meant to leave a popup through one of its buttons; a call
    // without buttons offers no way on.
    QvActivity::ShowPopup(title, message, /*isCancelable=*/false, buttons, /*isBoldAcceptButton=*/true);
}

} // namespace

void QvPrivacyManager::Describe(TypeBuilder<QvPrivacyManager>& type) {
    type.Base<IPrivacyManager, IRegisterable>();
}

void QvPrivacyManager::DisableEngineAnalyticsOnLoad() {
    Application::SetAnalyticsEnabled(false);
}

Event<>& QvPrivacyManager::OnFirstGDPRPopupReadyToShow() {
    return Global<PrivacyEvents>().onFirstPopupReadyToShow;
}

Event<>& QvPrivacyManager::OnPersonalDataDeletingDetect() {
    return Global<PrivacyEvents>().onPersonalDataDeletingDetect;
}

bool QvPrivacyManager::IsPrivacyButtonAvailable() const {
    return WasPrivacyPopupsShown.Get();
}

bool QvPrivacyManager::WasPersonalDataDeleted() const {
    return PrivacyPrefs::WasPersonalDataDeleted.Get();
}

void QvPrivacyManager::SetWasPersonalDataDeleted(bool value) {
    PrivacyPrefs::WasPersonalDataDeleted.Set(value);
}

void QvPrivacyManager::GetTermsAndPolicyURI(Action<bool, const std::string&> callback) {
    server.GetTermsAndPolicyURI(std::move(callback));
}

void QvPrivacyManager::Register(IServiceContainer& container, Action<> onCompleteCallback,
                                ErrorCallback onErrorCallback) {
    Initialize([this, &container, onCompleteCallback, onErrorCallback](PrivacyPluginResponse response) {
        if (response != AppInitializationAvailable) {
            onErrorCallback(*this, InitializationStatus::Failed);
            return;
        }
        // Bound before the queue is told to go on, so that whatever starts next can already
        // resolve IPrivacyManager.
        container.CreateService<QvPrivacyManager>(*this).BindTo<IPrivacyManager>().AsSingleton();
        onCompleteCallback();
    });
}

void QvPrivacyManager::Initialize(Action<PrivacyPluginResponse> callback) {
    // Kept until a decision is known, which may be two popups later. It must be set before
    // FetchIdfa, whose chain ends by calling it.
    initCallback = std::move(callback);
    FetchIdfa({this, &QvPrivacyManager::CheckShowingPopup});
}

void QvPrivacyManager::SetUserConsent(bool isConsentAvailable) {
    for (const std::string& name : QvPrivacySettings::Instance().consentApiClassesNamesIncludingAssemblies) {
        // Cuts the module off the name: in "QvAdmobManager, Module" the comma is at 14, so the
        // first 14 characters remain. Without a comma, find gives npos and the whole name is used.
        // A class that is not found, or has no ConsentSetter, is skipped silently.
        const Type* type = Type::Find(name.substr(0, name.find(',')));
        if (const auto* setter = type ? type->FindAttribute<ConsentSetter>() : nullptr)
            setter->setUserConsent(isConsentAvailable);
    }
}

void QvPrivacyManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    ReachabilityHandler::Instance().NetworkReachabilityStatusChanged().Subscribe(
        this, OnMainThread<NetworkStatus>(
                  this, {this, &QvPrivacyManager::ReachabilityHandler_NetworkReachabilityStatusChanged}));
    analyticsBridge = Services::GetService<IPrivacyAnalyticsBridge>();
    // Without a bridge isFirebaseAnalyticsInitialized stays false, and SendAnalytics relies on
    // that to leave the null pointer alone.
    if (analyticsBridge)
        analyticsBridge->OnInitialize.Subscribe(this, &QvPrivacyManager::QvFirebaseManager_OnInitialize);
}

void QvPrivacyManager::OnFocus(bool hasFocus) {
    // hasFocus is tested first, so losing focus to the terms page leaves the flag set. The
    // exchange then clears it, so one visit to the page brings the first popup back once.
    if (hasFocus && std::exchange(isNeedShowFirstSystemPopupOnGameFocus, false)) {
        ShowFirstSystemPopup();
        FetchIdfa({});
    }
}

void QvPrivacyManager::OnPause(bool isPaused) {
    if (isPaused)
        return;
    CheckIdfa();
    const auto stopIfDeleted = [this] {
        if (WasPersonalDataDeleted())
            TriggerDataDeletingActions();
    };
    // Runs on each resume, so a deletion recorded while the game was in the background is acted on
    // without a restart. Nothing waits for this reply, hence no time limit.
    server.CheckUserStatus({this, stopIfDeleted}, /*isResponseTimeLimited=*/false);
}

void QvPrivacyManager::FetchIdfa(Action<> fetchCallback) {
    const auto onAnswer = [this, fetchCallback](const std::string& identifier, bool isTrackingEnabled,
                                                const std::string&) {
        // With tracking off the identifier is ignored, but the status check still runs, because
        // start-up continues from its callback.
        if (isTrackingEnabled)
            server.idfa = identifier;
        server.CheckUserStatus(fetchCallback, /*isResponseTimeLimited=*/true);
    };
    Application::RequestAdvertisingIdentifier({this, onAnswer});
}

void QvPrivacyManager::CheckIdfa() {
    const auto onAnswer = [this](const std::string& identifier, bool isTrackingEnabled, const std::string&) {
        if (!isTrackingEnabled)
            return;
        server.idfa = identifier;
        // The new value is stored above in either case, since the uploads read it from there; only
        // a difference from the saved one is worth a message.
        if (server.idfa != SavedIdfa.Get())
            server.SendAddUserIdfaMessage();
    };
    Application::RequestAdvertisingIdentifier({this, onAnswer});
}

void QvPrivacyManager::FetchFirebaseId() {
    const auto onAnswer = [this](const std::string& identifier) {
        // No upload for an empty identifier or for one equal to the saved one.
        if (identifier.empty() || identifier == SavedFirebaseId.Get())
            return;
        server.firebaseId = identifier;
        server.SendAddUserFirebaseIdMessage();
    };
    if (analyticsBridge)
        analyticsBridge->FetchInstanceId({this, onAnswer});
}

// The order of the cases matters: deletion comes first and outranks a stored decision, so that
// initCallback is not called. A stored decision comes next and needs neither popups nor a
// location.
void QvPrivacyManager::CheckShowingPopup() {
    if (WasPersonalDataDeleted()) {
        TriggerDataDeletingActions();
    } else if (WasPrivacyPopupsShown.Get()) {
        TriggerInitCallback(AppInitializationAvailable, IsUserConsentAvailable.Get());
        // If the server has not yet confirmed the first upload, the whole agreement is due again;
        // otherwise only a changed identifier is sent. Offline, the reachability handler sends the
        // agreement later.
        if (WasIdfaSavedOnServer.Get())
            CheckIdfa();
        else if (IsOnline())
            server.SendAgreementMessage();
    } else if (IsOnline()) {
        // The answer arrives on a Java thread, while ProcessEeaCallback writes preferences and
        // shows popups, so it is passed to the main thread.
        QvEeaLocationManager::RequestIsEeaLocation(
            OnMainThread<bool>(this, {this, &QvPrivacyManager::ProcessEeaCallback}));
    } else {
        // Offline the last stored location decides instead of a new request.
        ProcessEeaCallback(IsLastPositionInEurope.Get());
    }
}

// Outside the area the game goes on with consent given and no popup. WasPrivacyPopupsShown is left
// as it was, so the next start checks the location again.
void QvPrivacyManager::ProcessEeaCallback(bool isEEALocation) {
    IsLastPositionInEurope.Set(isEEALocation);
    if (isEEALocation)
        ShowFirstSystemPopup();
    else
        TriggerInitCallback(AppInitializationAvailable, true);
}

void QvPrivacyManager::ShowFirstSystemPopup() {
    // Both announcements go out before the delay below, which gives listeners at least 0.1 seconds
    // before the popup appears.
    EventDispatcher::Dispatch(PrivacyFirstGdprPopupReadyToShow());
    OnFirstGDPRPopupReadyToShow().Raise();

    const auto show = [this] {
        TermsOfUsePopupShowCount.Increment();
        const Action<> details(this, &QvPrivacyManager::FirstPopupFirstButtonClick);
        const Action<> accept(this, &QvPrivacyManager::FirstPopupSecondButtonClick);
        ShowPopup(PopupTitle, TermsText,
                  {{"Terms of Use", OnMainThread(this, details), Neutral},
                   {AcceptLabel, OnMainThread(this, accept), Positive}});
    };
    // The larger value wins: the default setting of -1 gives 0.1 seconds, a setting of 2 gives 2.
    const float delay = std::max(QvPrivacySettings::Instance().additionalDelayBeforeFirstGDPRPopup, MinFirstPopupDelay);
    Scheduler::Instance().CallMethodWithDelay(this, {this, show}, delay);
}

void QvPrivacyManager::FirstPopupFirstButtonClick() {
    TermsOfUsePopupDetailsClickCount.Increment();
    // Set before the page opens, so that OnFocus finds it when the player returns. This button
    // closes the loop back to the first popup; only ACCEPT leads on to the second.
    isNeedShowFirstSystemPopupOnGameFocus = true;
    Application::OpenUrl(QvPrivacySettings::TermsOfUseUri());
}

void QvPrivacyManager::FirstPopupSecondButtonClick() {
    TermsOfUsePopupAcceptClickCount.Increment();
    ShowSecondSystemPopup();
}

void QvPrivacyManager::ShowSecondSystemPopup() {
    ConsentPopupShowCount.Increment();
    const Action<> deny(this, &QvPrivacyManager::SecondPopupFirstButtonClick);
    const Action<> accept(this, &QvPrivacyManager::SecondPopupSecondButtonClick);
    ShowPopup(PopupTitle, ConsentText,
              {{"Deny", OnMainThread(this, deny), Neutral}, {AcceptLabel, OnMainThread(this, accept), Positive}});
}

void QvPrivacyManager::SecondPopupFirstButtonClick() {
    ConsentPopupDenyClickCount.Increment();
    ClickedSecondPopupButton(false);
}

void QvPrivacyManager::SecondPopupSecondButtonClick() {
    ConsentPopupAcceptClickCount.Increment();
    ClickedSecondPopupButton(true);
}

// Either button counts as an answer, so a denial also lets the game start and is not asked about
// again. The decision is stored before the upload and the release of the queue; if the device is
// offline, the stored flag lets the reachability handler send it later.
void QvPrivacyManager::ClickedSecondPopupButton(bool isAcceptButton) {
    WasPrivacyPopupsShown.Set(true);
    IsUserConsentAvailable.Set(isAcceptButton);
    if (IsOnline())
        server.SendAgreementMessage();
    TriggerInitCallback(AppInitializationAvailable, isAcceptButton);
}

// The order is deliberate in effect: the bridges learn the decision before engine analytics are
// switched on, and initCallback comes last because it lets the rest of start-up run.
void QvPrivacyManager::TriggerInitCallback(PrivacyPluginResponse responseType, bool isConsentAvailable) {
    SetUserConsent(isConsentAvailable);
    Application::SetAnalyticsEnabled(true);
    FetchFirebaseId();
    SendStartPopupsAnalytics();
    initCallback(responseType);
}

// Leaves initCallback uncalled, which is what keeps the start-up queue held when this is reached
// from CheckShowingPopup. OnPause can also lead here after the game has started.
void QvPrivacyManager::TriggerDataDeletingActions() {
    ClearPlayerPrefs();
    ShowDataDeletedSystemPopup();
    EventDispatcher::Dispatch(PrivacyPersonalDataDeletingDetected());
    OnPersonalDataDeletingDetect().Raise();
}

void QvPrivacyManager::ShowDataDeletedSystemPopup() {
    SendAnalytics("deleted_data_popup_show", 1);
    // No buttons: the text asks for a reinstall, and there is nothing to choose.
    ShowPopup(DataDeletedTitle, DataDeletedText, {});
}

void QvPrivacyManager::SendStartPopupsAnalytics() {
    // A bridge that is not ready yet keeps its counts for QvFirebaseManager_OnInitialize. With no
    // bridge at all the loop still runs, sends nothing and resets the counts.
    if (analyticsBridge && !isFirebaseAnalyticsInitialized)
        return;
    for (const Counter& counter : Counters) {
        SendAnalytics(counter.key, counter.Get());
        // Reset so that the next call does not report the same popups twice. A count of 3 has just
        // become three separate events.
        counter.Set(0);
    }
}

void QvPrivacyManager::SendAnalytics(const std::string& eventName, int sendCount) {
    // The flag is set only by the bridge's own event, so it also guards the pointer. A count of
    // zero sends nothing.
    for (int sent = 0; isFirebaseAnalyticsInitialized && sent < sendCount; ++sent)
        analyticsBridge->LogEvent(eventName);
}

void QvPrivacyManager::ReachabilityHandler_NetworkReachabilityStatusChanged(NetworkStatus networkStatus) {
    // Makes up for an agreement that could not be sent offline. Before the popups are answered
    // there is no decision to send, and once the server has confirmed there is nothing left to do.
    if (WasPrivacyPopupsShown.Get() && networkStatus != NetworkStatus::NotReachable && !WasIdfaSavedOnServer.Get())
        server.SendAgreementMessage();
}

void QvPrivacyManager::QvFirebaseManager_OnInitialize() {
    // Set first, since both SendStartPopupsAnalytics and SendAnalytics test it. Counts gathered so
    // far go out now, later ones with TriggerInitCallback.
    isFirebaseAnalyticsInitialized = true;
    SendStartPopupsAnalytics();
}

} // namespace brisklane::platform
