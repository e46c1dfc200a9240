/*
 * Scripts the life of ads for the app: it keeps the callbacks and unit ids the app hands over, and
 * a set of loaded ads that answers the availability calls. `Load`, `Expire`, `Click` and `Close`
 * play the ad network, change that set where needed and post the matching callback to the Java
 * thread. A callback not yet registered is null, and its report is dropped. `Report` and
 * `ReportConsent` expect `mutex` to be held and must not lock it again.
 */
#include "desktop/phone/MediationStandIn.h"

namespace brisklane::desktop {
namespace {

enum ConsentStatus { Unknown = 0, Denied = 1, Consented = 4 };

constexpr int LoadDelay = 2;
constexpr int ShowDelay = 7;
constexpr int ExpiryDelay = 3600;

// Just `Error` carries a text; the other results speak through their number alone.
std::string ErrorText(MediationStandIn::Result result) {
    return result == MediationStandIn::Result::Error ? "failed" : "";
}

} // namespace

MediationStandIn::MediationStandIn(JavaThread& thread)
    : JavaStandIn(thread, "com.quorvex.QvMoPubManager.QvMoPubManager") {
    using Texts = std::vector<std::string>;

    Define("QvMoPubSetUserConsent", [this](bool isGiven) {
        // An empty `consent` differs from both true and false, so the first call reports and a
        // repeated value does not. Before init there is no callback yet, and init reports the
        // state itself.
        if (std::exchange(consent, isGiven) != isGiven)
            ReportConsent();
    });
    Define("QvMoPubSetCoreCallbacks", [this](const Proxy& impression, const Proxy& requested, const Proxy& respond) {
        std::tie(onImpression, onRequested, onRespond) = std::tie(impression, requested, respond);
    });
    Define("QvMoPubSetAdCallbacks",
           [this](const Proxy& show, const Proxy& hide, const Proxy& click, const Proxy& expire) {
               std::tie(onShow, onHide, onClick, onExpire) = std::tie(show, hide, click, expire);
           });
    Define("QvMoPubManagerInit",
           [this](const std::vector<int>& modules, const Texts& ids, const Texts& /*customAdapters*/,
                  const std::string& /*configuration*/, int /*bannerSize*/, int /*bannerPosition*/, int /*width*/,
                  int /*height*/, int /*useSafeArea*/, int /*testMode*/, int /*showConsentDialog*/,
                  const Proxy& consentStatus, const Proxy& /*consentWindow*/) {
               // The two lists run in parallel: modules {1, 4} with ids {"a", "b"} give the video
               // "a" and the banner "b". Fewer ids than modules makes `at` throw.
               for (size_t i = 0; i < modules.size(); ++i)
                   unitIds[static_cast<Ad>(modules[i])] = ids.at(i);
               onConsentStatus = consentStatus;
               ReportConsent();
           });
    MaskInTrace("QvMoPubManagerInit", {1, 3});
    Define("QvMoPubManagerVersion", [] { return "stand-in"; });

    DefineAd(Ad::Video, "QvMoPubManagerIsVideoAvailable", "QvMoPubManagerShowVideo");
    DefineAd(Ad::Interstitial, "QvMoPubManagerIsInterstitialAvailable", "QvMoPubManagerShowInterstitial");
    DefineAd(Ad::Banner, "QvMoPubBannerAvailable", "QvMoPubShowBanner");
    // Hiding leaves the banner loaded, so it stays available.
    Define("QvMoPubHideBanner", [this] { Report(onHide, Ad::Banner, {static_cast<int>(Result::Success), ""}); });
}

void MediationStandIn::DefineAd(Ad ad, std::string_view isAvailableMethod, std::string_view showMethod) {
    Define(isAvailableMethod, [this, ad] { return loaded.contains(ad); });
    // The ad is used up whatever `showResult` says. The report does not depend on whether the ad
    // was loaded.
    Define(showMethod, [this, ad] {
        if (ad != Ad::Banner)
            loaded.erase(ad);
        Report(onShow, ad, {static_cast<int>(showResult.load()), ShowDelay, ErrorText(showResult)});
    });
}

// A failed load of an interstitial posts (2, id) to `onRequested`, then (2, 2, 0, "failed", id) to
// `onRespond`. An ad loaded earlier stays loaded.
void MediationStandIn::Load(Ad ad, Result result) {
    const std::scoped_lock lock(mutex);
    if (result == Result::Success)
        loaded.insert(ad);
    Report(onRequested, ad);
    Report(onRespond, ad, {LoadDelay, static_cast<int>(result), ErrorText(result)});
}

void MediationStandIn::Expire(Ad ad) {
    const std::scoped_lock lock(mutex);
    loaded.erase(ad);
    Report(onExpire, ad, {ExpiryDelay});
}

void MediationStandIn::Click(Ad ad) {
    const std::scoped_lock lock(mutex);
    Report(onClick, ad);
}

void MediationStandIn::Close(Ad ad, Result result) {
    const std::scoped_lock lock(mutex);
    Report(onHide, ad, {static_cast<int>(result), ErrorText(result)});
}

void MediationStandIn::ReportImpression(Ad ad, const std::string& json) {
    const std::scoped_lock lock(mutex);
    Report(onImpression, ad, {json});
}

void MediationStandIn::ReportConsent() {
    // No answer yet gives 0, a refusal 1 and a consent 4.
    const int status = !consent ? Unknown : *consent ? Consented : Denied;
    thread.Answer(onConsentStatus, {status, static_cast<int>(startResult.load()), ErrorText(startResult)});
}

// The kind goes in front and the unit id at the end: a successful show of a video sends (1, 1, 7,
// "", id). Before init the id is empty, and the lookup adds that empty entry to `unitIds`.
void MediationStandIn::Report(const Proxy& callback, Ad ad, JavaArguments details) {
    details.insert(details.begin(), static_cast<int>(ad));
    details.emplace_back(unitIds[ad]);
    thread.Answer(callback, std::move(details));
}

} // namespace brisklane::desktop
