/*
 * Answers the app's attribution calls from a fixed user id, a start status and a campaign name.
 * The init call keeps the conversion callback, and from then on `SetCampaign` can post a new name
 * to it through the Java thread.
 */
#include "desktop/phone/AttributionStandIn.h"

namespace brisklane::desktop {

AttributionStandIn::AttributionStandIn(JavaThread& thread, std::string userId)
    : JavaStandIn(thread, "com.quorvex.QvAppsFlyerManager.QvAppsFlyerManager") {
    using Texts = std::vector<std::string>;

    Define("QvAppsFlyerSetUserConsent", [](bool) {});
    Define("QvAppsFlyerInit", [this](const std::string& /*developerKey*/, bool /*isDebug*/, const Proxy& onStarted,
                                     const Proxy& onConversion) {
        onConversionData = onConversion;
        // `this->` is needed because the constructor's parameter hides the member and is not
        // captured. The status is posted first, so it arrives before the campaign.
        this->thread.Answer(onStarted, {startStatus.load()});
        this->thread.Answer(onConversionData, {campaign});
    });
    MaskInTrace("QvAppsFlyerInit", {0});
    Define("QvAppsFlyerLogRichEvent",
           [](const std::string& /*name*/, int count, const Texts& keys, const Texts& values) {
               if (std::ssize(keys) != count || std::ssize(values) != count)
                   throw JavaError("An event's keys and values must both number `count`.");
           });
    Define("QvAppsFlyerGetUserID", [userId = std::move(userId)] { return userId; });
    Define("QvAppsFlyerGetCampaignName", [this] { return campaign; });
}

// Before the init call the callback is null and nothing is posted; the name is kept and goes out
// with init.
void AttributionStandIn::SetCampaign(std::string name) {
    const std::scoped_lock lock(mutex);
    campaign = std::move(name);
    thread.Answer(onConversionData, {campaign});
}

} // namespace brisklane::desktop
