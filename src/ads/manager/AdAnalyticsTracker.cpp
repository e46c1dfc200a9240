/*
 * Forwards ad reports to CommonEvents, with the service's name and, for most events, a word for
 * the module. Requests, responses and expiries of banners are dropped, while their shows, clicks
 * and impression data go through. Availability checks are the one report limited by time: a stored
 * date for each module and placement is compared with the module's interval. A module without an
 * interval has no such checks sent.
 */
#include "ads/manager/AdAnalyticsTracker.h"

#include "base/Text.h"
#include "core/storage/CustomPlayerPrefs.h"
#include "platform/analytics/CommonEvents.h"

namespace brisklane::ads {
namespace {

using platform::CommonEvents;

constexpr char LastSendAvailabilityEventFormat[] = "last_send_{0}";

// These words are also part of the stored keys, so changing one abandons the dates saved under it.
std::string WordOf(AdModule module) {
    switch (module) {
    case AdModule::None: return "None";
    case AdModule::Banner: return "banner";
    case AdModule::Interstitial: return "interstitial";
    case AdModule::RewardedVideo: return "video";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return {};
}

/// A damaged stamp must not break the availability test that asks for it.
DateTime StoredDate(const std::string& key) {
    try {
        return core::CustomPlayerPrefs::GetDateTime(key);
    } catch (const Error&) {
        return {};
    }
}

} // namespace

void AdAnalyticsTracker::SendAdRequested(Service service, AdModule adModule, Text adIdentifier) {
    if (adModule != AdModule::Banner)
        CommonEvents::SendAdRequest(service.ServiceName(), WordOf(adModule), adIdentifier);
}

void AdAnalyticsTracker::SendAdRespond(Service service, AdModule adModule, int delay,
                                       AdActionResultType responseResultType, Text errorDescription,
                                       Text adIdentifier) {
    if (adModule != AdModule::Banner)
        CommonEvents::SendAdRespond(service.ServiceName(), WordOf(adModule), delay, EnumName(responseResultType),
                                    errorDescription, adIdentifier);
}

void AdAnalyticsTracker::SendImpressionDataReceive(Service service, AdModule /*adModule*/, Text impressionJsonData,
                                                   Text adIdentifier, float revenue) {
    CommonEvents::SendImpressionData(service.ServiceName(), impressionJsonData, adIdentifier, revenue);
}

void AdAnalyticsTracker::SendAdShow(Service service, AdModule adModule, AdActionResultType responseResultType,
                                    int delay, Text errorDescription, Text adIdentifier, Text placement) {
    CommonEvents::SendAdShow(service.ServiceName(), WordOf(adModule), EnumName(responseResultType), delay,
                             errorDescription, adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdClick(Service service, AdModule adModule, Text adIdentifier, Text placement) {
    CommonEvents::SendAdClick(service.ServiceName(), WordOf(adModule), adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdExpire(Service service, AdModule adModule, int delay, Text adIdentifier) {
    if (adModule != AdModule::Banner)
        CommonEvents::SendAdExpire(service.ServiceName(), WordOf(adModule), delay, adIdentifier);
}

void AdAnalyticsTracker::SendAdAvailabilityCheck(Service service, AdModule adModule, bool adAvailabilityStatus,
                                                 Text placementName) const {
    // Intervals are looked up by module alone, so all placements of a module share one length but
    // each keeps its own date.
    const float* interval = advertisingAvailabilityEventInfo.Find(adModule);
    if (!interval)
        return;
    // For a banner at placement "shop" the key is "last_send_banner_shop". The service is not in
    // it, so a check sent for one service also holds back the others.
    const std::string key = Format(LastSendAvailabilityEventFormat, WordOf(adModule) + "_" + placementName);
    const DateTime now = DateTime::Now();
    // With an interval of 60, a check 45 seconds after the last sent one is dropped, and one at
    // exactly 60 is sent.
    if ((now - StoredDate(key)).TotalSeconds() < *interval)
        return;
    CommonEvents::SendAdAvailabilityCheck(service.ServiceName(), WordOf(adModule), adAvailabilityStatus, placementName);
    // Written only after a send, so dropped checks do not push the next event further away. It
    // stores the same time that was tested.
    core::CustomPlayerPrefs::SetDateTime(key, now, true);
}

void AdAnalyticsTracker::SetAdvertisingAvailabilityEventInfo(AvailabilityIntervals intervals) {
    // Replaces the whole set: a module missing from the new one is no longer reported. Stored
    // dates stay and are measured against the new intervals.
    advertisingAvailabilityEventInfo = std::move(intervals);
}

} // namespace brisklane::ads
