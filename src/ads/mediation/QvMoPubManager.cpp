/*
 * Starts and drives the mediation SDK through static Java calls named by string, and turns its
 * callbacks into the events of `GetEvents`. Consent is kept in one global record: `SetUserConsent`
 * marks it as specified, which `Initialize` checks, and the SDK's reports fill in the status.
 * `Initialize` hands over the callbacks before it makes the call that starts the SDK. After that,
 * showing an ad means asking for availability and then making the show call, while the outcome
 * arrives later as an event.
 */
#include "ads/mediation/QvMoPubManager.h"

#include "core/json/JsonConvert.h"
#include "engine/app/Application.h"
#include "platform/bridge/ConsentSetter.h"
#include "platform/bridge/QvAndroidJavaCallback.h"
#include "platform/bridge/QvAndroidJavaSingletone.h"

namespace brisklane::ads {
namespace {

using Java = platform::QvAndroidJavaSingletone<QvMoPubManager>;
using Text = QvMoPubManager::Text;

// These names must match the Java methods letter for letter, as the compiler cannot check them.
// The banner names do not follow the pattern of the others, so do not derive one from another.
constexpr char METHOD_SET_USER_CONSENT[] = "QvMoPubSetUserConsent";
constexpr char METHOD_SET_CORE_CALLBACKS[] = "QvMoPubSetCoreCallbacks";
constexpr char METHOD_SET_AD_CALLBACKS[] = "QvMoPubSetAdCallbacks";
constexpr char METHOD_INIT[] = "QvMoPubManagerInit";
constexpr char METHOD_IS_VIDEO_AVAILABLE[] = "QvMoPubManagerIsVideoAvailable";
constexpr char METHOD_IS_INTERSTITIAL_AVAILABLE[] = "QvMoPubManagerIsInterstitialAvailable";
constexpr char METHOD_IS_BANNER_AVAILABLE[] = "QvMoPubBannerAvailable";
constexpr char METHOD_SHOW_VIDEO[] = "QvMoPubManagerShowVideo";
constexpr char METHOD_SHOW_INTERSTITIAL[] = "QvMoPubManagerShowInterstitial";
constexpr char METHOD_SHOW_BANNER[] = "QvMoPubShowBanner";
constexpr char METHOD_HIDE_BANNER[] = "QvMoPubHideBanner";
constexpr char METHOD_GET_VERSION[] = "QvMoPubManagerVersion";

constexpr std::string_view AtAnyDepth = "//";
// The leading "//" is a mark for a search at any depth and not part of the member's name.
// `RevenueOf` cuts off these two characters and looks for "publisher_revenue".
constexpr std::string_view RevenueJsonParameterName = "//publisher_revenue";

// `isSpecified` tells that an answer was given, not which one. `status` is what the SDK last
// reported, and stays `StatusUnknown` until then.
struct MediationConsent {
    bool isSpecified = false;
    MoPubConsentStatus status = MoPubConsentStatus::StatusUnknown;
};

// Asks for delivery on the main thread, which the events promise to their subscribers.
template <class F>
std::shared_ptr<JavaProxy> Proxy(F handler) {
    return platform::QvAndroidJavaCallback::ProxyCallback(std::move(handler),
                                                          platform::QvAndroidJavaCallback::OnMainThread);
}

/// A callback that raises the event with its own arguments; enumerations cross the bridge as integers.
template <class... Args>
std::shared_ptr<JavaProxy> Raising(Event<Args...>& event) {
    // For `OnAdRequested` the callback takes an int and a text, and the int is cast back to
    // `AdModule` without a range check. The event is captured by reference, so it must outlive the
    // callback; the ones used here live in the global `Events`.
    return Proxy([&event](std::conditional_t<std::is_enum_v<Args>, int, Args>... args) {
        event.RaiseGuarded(static_cast<Args>(args)...);
    });
}

/// The first in document order, at any depth.
const JsonValue* FindMember(const JsonValue& json, std::string_view name) {
    if (json.IsObject()) {
        // A member's value is searched to the bottom before the next member is looked at. In {"a":
        // {"x": 1}, "x": 2} a search for "x" finds 1. The result points into `json` and must not
        // outlive it.
        for (const auto& [key, value] : json.AsObject())
            if (const JsonValue* found = key == name ? &value : FindMember(value, name))
                return found;
    } else if (json.IsArray()) {
        for (const JsonValue& element : json.AsArray())
            if (const JsonValue* found = FindMember(element, name))
                return found;
    }
    return nullptr;
}

float RevenueOf(Text impressionJsonData) {
    // Text that cannot be parsed becomes a JSON null, in which no member is found, so the revenue
    // is 0. The value needs a name here because `member` points into it.
    const JsonValue impression = JsonValue::TryParse(impressionJsonData).value_or(nullptr);
    const JsonValue* member = FindMember(impression, RevenueJsonParameterName.substr(AtAnyDepth.size()));
    if (!member)
        return 0;
    // Going through text lets the revenue be either a number or a string: 0.25 and "0.25" give the
    // same result.
    const float revenue = ParseNumber<float>(member->IsString() ? member->AsString() : member->ToString()).value_or(0);
    // A single NaN or infinity would spoil any total it is added to, so such a value counts as 0.
    return std::isfinite(revenue) ? revenue : 0;
}

void OnImpression(int adType, Text impressionJsonData, Text adIdentifier) {
    QvMoPubManager::GetEvents().OnImpressionDataReceive.RaiseGuarded(static_cast<AdModule>(adType), impressionJsonData,
                                                                     adIdentifier, RevenueOf(impressionJsonData));
}

void OnConsentStatus(int consentStatus, int result, Text errorDescription) {
    using enum MoPubConsentStatus;
    const auto status = static_cast<MoPubConsentStatus>(consentStatus);
    // Stored before the event is raised, so a subscriber that reads `CurrentConsentStatus` gets
    // the new status.
    QvMoPubManager::SetCurrentConsentStatus(status);
    // `StatusUnknown` counts as consent. `StatusDenied`, `StatusDoNotTrack` and numbers outside
    // the enumeration give false.
    const bool isConsentAvailable =
        status == StatusConsented || status == StatusPotentialWhitelist || status == StatusUnknown;
    QvMoPubManager::GetEvents().OnUserConsentStatusChange.RaiseGuarded(
        isConsentAvailable, static_cast<AdActionResultType>(result), errorDescription);
}

std::string AdaptersConfiguration(const MoPubSettings& settings) {
    OrderedMap<std::string, MoPubAdapter::Configuration> configurations;
    for (const auto& adapter : settings.adapters) {
        // Skipped adapters do not take part in the test for duplicates below. Two adapters may
        // share a class name as long as at most one of them supports the selected modules on
        // Android.
        if (!adapter->IsAdapterSupported(settings.GetAllSelectedModules(), MoPubAdapterPlatform::Android))
            continue;
        const std::string className = adapter->GetAdapterConfigurationClassName();
        if (configurations.Contains(className))
            throw ArgumentError("Two adapters have the configuration class \"" + className + "\".");
        configurations[className] = adapter->AdapterDictionaryInfo();
    }
    return core::Json::Serialize(configurations);
}

// The result tells whether the show call was made, not whether an ad appeared.
bool ShowIf(bool isAvailable, std::string_view showMethod) {
    if (isAvailable)
        Java::CallStatic(showMethod);
    return isAvailable;
}

} // namespace

void QvMoPubManager::Describe(TypeBuilder<QvMoPubManager>& type) {
    type.Attribute(platform::ConsentSetter{&SetUserConsent});
}

void QvMoPubManager::SetUserConsent(bool isConsentAvailable) {
    Java::CallStatic(METHOD_SET_USER_CONSENT, {isConsentAvailable});
    // A refusal is an answer as well, so false also allows `Initialize` to go on. The status is
    // left alone until the SDK reports it.
    Global<MediationConsent>().isSpecified = true;
}

MoPubConsentStatus QvMoPubManager::CurrentConsentStatus() {
    return Global<MediationConsent>().status;
}

// Changes the record alone: the SDK is not told and no event is raised.
void QvMoPubManager::SetCurrentConsentStatus(MoPubConsentStatus status) {
    Global<MediationConsent>().status = status;
}

void QvMoPubManager::Initialize(const MoPubSettings& settings) {
    if (!Global<MediationConsent>().isSpecified && !settings.isNeedShowUserConsentDialog) {
        Log::Error("You should call SetUserConsent method before Initialize!");
        Application::Quit();
        // `Quit` can return to its caller, so this line is what keeps the SDK from being started
        // without an answer.
        return;
    }
    std::vector<int> modules;
    for (const AdModule module : settings.GetModules())
        modules.push_back(static_cast<int>(module));
    // Built ahead of the first Java call, so that a duplicate adapter throws before anything is
    // registered.
    const std::string configuration = AdaptersConfiguration(settings);

    Events& events = GetEvents();
    // Without modules there are no ads to report, but the start below still runs and brings its
    // consent report. Callbacks are matched by position, so keep their order. Impressions have a
    // handler of their own because the revenue must be read from the JSON first.
    if (!modules.empty()) {
        Java::CallStatic(METHOD_SET_CORE_CALLBACKS,
                         {Proxy(&OnImpression), Raising(events.OnAdRequested), Raising(events.OnAdRespond)});
        Java::CallStatic(METHOD_SET_AD_CALLBACKS, {Raising(events.OnMoPubAdShow), Raising(events.OnMoPubAdHide),
                                                   Raising(events.OnMoPubAdClick), Raising(events.OnMoPubAdExpire)});
    }
    const MoPubBannerSettings& banner = settings.bannerSettings;
    // The arguments are positional. The lists of modules and ids run in parallel: the id at index
    // 1 belongs to the module at index 1. Enumerations and flags are sent as integers, and the
    // custom size loses its fraction, so 320.9 becomes 320.
    Java::CallStatic(METHOD_INIT, {modules, settings.GetModuleIds(), settings.GetCustomAdaptersNames(), configuration,
                                   static_cast<int>(banner.sizeType), static_cast<int>(banner.position),
                                   static_cast<int>(banner.customBannerSize.x),
                                   static_cast<int>(banner.customBannerSize.y), int{banner.isNeedUseSafeArea},
                                   int{settings.isTestModeActive}, int{settings.isNeedShowUserConsentDialog},
                                   Proxy(&OnConsentStatus), Raising(events.OnUserConsentWindowShowed)});
}

void QvMoPubManager::InitializeWithABTestData(const std::shared_ptr<const MoPubAbTestKeysData>& keys) {
    // The ids must be in the asset first, because the default argument of `Initialize` reads the
    // settings at the moment of the call. Null keys throw here, and nothing is started.
    QvMoPubSettings::SetAbTestKeysData(keys);
    Initialize();
}

std::string QvMoPubManager::SDKVersion() {
    return Java::CallStatic<std::string>(METHOD_GET_VERSION);
}

bool QvMoPubManager::IsVideoAvailable() {
    return Java::CallStatic<bool>(METHOD_IS_VIDEO_AVAILABLE);
}

bool QvMoPubManager::IsInterstitialAvailable() {
    return Java::CallStatic<bool>(METHOD_IS_INTERSTITIAL_AVAILABLE);
}

bool QvMoPubManager::IsBannerAvailable() {
    return Java::CallStatic<bool>(METHOD_IS_BANNER_AVAILABLE);
}

// The test and the show are two separate calls to the SDK, so a true result from an earlier
// `IsVideoAvailable` is not relied on.
bool QvMoPubManager::ShowVideo() {
    return ShowIf(IsVideoAvailable(), METHOD_SHOW_VIDEO);
}

bool QvMoPubManager::ShowInterstitial() {
    return ShowIf(IsInterstitialAvailable(), METHOD_SHOW_INTERSTITIAL);
}

bool QvMoPubManager::ShowBanner() {
    return ShowIf(IsBannerAvailable(), METHOD_SHOW_BANNER);
}

void QvMoPubManager::HideBanner() {
    Java::CallStatic(METHOD_HIDE_BANNER);
}

} // namespace brisklane::ads
