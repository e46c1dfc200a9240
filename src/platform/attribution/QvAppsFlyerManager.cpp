/*
 * Carries attribution calls from C++ to the Java library and brings its answers back as events.
 * The consent choice has to come first, then initialization, which hands Java two proxies that
 * report the start result and the conversion data on a Java thread. Both answers pass through one
 * process-wide state object, which holds the flags, the events and the campaign name.
 * Cross-promotion tracking takes a separate path: an HTTP GET that uses neither Java nor that
 * state.
 */
#include "platform/attribution/QvAppsFlyerManager.h"

#include "engine/app/Application.h"
#include "platform/bridge/ConsentSetter.h"
#include "platform/bridge/QvAndroidJavaCallback.h"
#include "platform/bridge/QvAndroidJavaSingletone.h"
#include "platform/http/EngineHttpClient.h"
#include "platform/http/OnlineServiceSettings.h"
#include "platform/http/Url.h"

namespace brisklane::platform {
namespace {

using Java = QvAndroidJavaSingletone<QvAppsFlyerManager>;
using Callback = QvAndroidJavaCallback;

constexpr auto METHOD_INIT = "QvAppsFlyerInit";
constexpr auto METHOD_SET_CONSENT = "QvAppsFlyerSetUserConsent";
constexpr auto METHOD_LOG_RICH_EVENT = "QvAppsFlyerLogRichEvent";
constexpr auto METHOD_GET_USER_ID = "QvAppsFlyerGetUserID";
constexpr auto METHOD_GET_CAMPAIGN_NAME = "QvAppsFlyerGetCampaignName";

// Reached both by callers and by callbacks on Java threads, so the flags are atomic and
// campaignName is read and written with the mutex held. An empty campaignName means that no name
// is known yet.
struct Attribution {
    std::atomic<bool> isInitializationStarted = false;
    std::atomic<bool> isConsentSpecified = false;
    Event<QvAppsFlyerManager::InitializationStatus> onInit;
    Event<> onConversionDataReceived;

    std::mutex mutex;
    std::string campaignName;
};

// Java's number is cast straight to the enum, so the two orders must agree: 1 arrives as Success,
// 2 as Failed.
void OnTrackingStarted(int result) {
    Global<Attribution>().onInit.Raise(QvAppsFlyerManager::InitializationStatus(result));
}

void OnGetConversionData(const std::string& result) {
    auto& attribution = Global<Attribution>();
    {
        const std::scoped_lock lock(attribution.mutex);
        // An empty result is stored as the default name, because an empty string here would make
        // GetCampaignName ask Java again.
        attribution.campaignName = result.empty() ? QvAppsFlyerManager::DefaultCampaignName : result;
    }
    // Raised after the lock is released: a handler that calls GetCampaignName on this thread takes
    // the same non-recursive mutex and would deadlock.
    attribution.onConversionDataReceived.Raise();
}

void Track(const std::string& endpoint, const std::string& appId, const HttpFields& parameters, Action<bool> callback) {
    const auto client = std::make_shared<EngineHttpClient>(OnlineServiceSettings::Resolve(endpoint));
    const auto request = client->Get(PathSegment(appId));
    for (const auto& [key, value] : parameters)
        request->SetParameter(key, value);
    const auto sent = request->SendAsync();
    sent.OnCompleted([sent, callback = std::move(callback)] {
        // The error is tested first, so the result is read only from a request that went through.
        // An answer of 404 gives false.
        callback(!sent.Error() && sent.Result().responseCode == HttpResponseCode::Ok);
    });
}

} // namespace

void QvAppsFlyerManager::Describe(TypeBuilder<QvAppsFlyerManager>& type) {
    type.Attribute(ConsentSetter{&SetUserConsent});
}

Event<QvAppsFlyerManager::InitializationStatus>& QvAppsFlyerManager::OnAppsFlyerInit() {
    return Global<Attribution>().onInit;
}

Event<>& QvAppsFlyerManager::OnConversionDataReceived() {
    return Global<Attribution>().onConversionDataReceived;
}

void QvAppsFlyerManager::SetUserConsent(bool isConsentAvailable) {
    Java::CallStatic(METHOD_SET_CONSENT, {isConsentAvailable});
    // Records that a choice was made, not which one, so a refusal also lets Initialize go on. If
    // the Java call throws, the flag stays as it was.
    Global<Attribution>().isConsentSpecified = true;
}

void QvAppsFlyerManager::Initialize(const AppsFlyerSettings& appsFlyerSettings) {
    auto& attribution = Global<Attribution>();
    // The exchange sets the flag and reads its old value in one step, so of several threads
    // calling together just one goes on.
    if (attribution.isInitializationStarted.exchange(true))
        return;
    if (!attribution.isConsentSpecified) {
        Log::Error("You should call SetUserConsent method before Initialize!");
        Application::Quit();
        return;
    }
    Java::CallStatic(METHOD_INIT, {appsFlyerSettings.developerKey, appsFlyerSettings.isDebugEnabled,
                                   Callback::ProxyCallback(&OnTrackingStarted, Callback::OnJavaThread),
                                   Callback::ProxyCallback(&OnGetConversionData, Callback::OnJavaThread)});
}

void QvAppsFlyerManager::Initialize(std::optional<bool> isDebug) {
    Initialize(QvAppsFlyerSettings::GetAppsFlyerSettings(isDebug));
}

bool QvAppsFlyerManager::IsInitializationStarted() {
    return Global<Attribution>().isInitializationStarted;
}

void QvAppsFlyerManager::LogRichEvent(const std::string& eventName,
                                      const std::optional<core::EventParameters>& parameters) {
    // Java takes a count and two lists. Without parameters it gets 0 and two nulls, while an empty
    // set of parameters gives 0 and two empty lists.
    if (!parameters) {
        Java::CallStatic(METHOD_LOG_RICH_EVENT, {eventName, 0, nullptr, nullptr});
        return;
    }
    std::vector<std::string> keys;
    std::vector<std::string> values;
    // One pass fills both lists, so keys[i] belongs to values[i]. LogEvent with the value "5"
    // arrives here as one pair and sends 1, {"af_param_1"}, {"5"}.
    for (const auto& [key, value] : *parameters) {
        keys.push_back(key);
        values.push_back(value);
    }
    Java::CallStatic(METHOD_LOG_RICH_EVENT, {eventName, static_cast<int>(parameters->size()), keys, values});
}

void QvAppsFlyerManager::LogEvent(const std::string& eventName, const std::string& value) {
    LogRichEvent(eventName, core::EventParameters{{QvAppsFlyerEvents::Param1, value}});
}

std::string QvAppsFlyerManager::QvAppsFlyerGetAppsFlyerUID() {
    return Java::CallStatic<std::string>(METHOD_GET_USER_ID);
}

std::string QvAppsFlyerManager::GetCampaignName() {
    auto& attribution = Global<Attribution>();
    std::unique_lock lock(attribution.mutex);
    if (attribution.campaignName.empty()) {
        // Java is called without the lock, so a conversion callback that arrives meanwhile can
        // store its name without waiting for this call.
        lock.unlock();
        auto answer = Java::CallStatic<std::string>(METHOD_GET_CAMPAIGN_NAME);
        lock.lock();
        // Checked again because the name may have been set while the lock was open; that name wins
        // over this answer. An empty answer leaves the field empty, so the next call asks Java
        // again.
        if (attribution.campaignName.empty())
            attribution.campaignName = std::move(answer);
    }
    return attribution.campaignName;
}

void QvAppsFlyerManager::TrackCrossPromoImpression(const std::string& appId, const HttpFields& parameters,
                                                   Action<bool> callback) {
    Track(QvAppsFlyerSettings::Instance().impressionEndpoint, appId, parameters, std::move(callback));
}

void QvAppsFlyerManager::TrackCrossPromoClick(const std::string& appId, const HttpFields& parameters,
                                              Action<bool> callback) {
    Track(QvAppsFlyerSettings::Instance().clickEndpoint, appId, parameters, std::move(callback));
}

} // namespace brisklane::platform
