#pragma once

#include "ads/manager/AdvertisingSettings.h"

namespace brisklane::ads {

/// Turns the networks' reports into analytics events. A banner reloads all the time, so its loads are not sent.
class AdAnalyticsTracker {
public:
    using Text = const std::string&;
    using Service = const IAdvertisingService&;

    static void SendAdRequested(Service service, AdModule adModule, Text adIdentifier);
    static void SendAdRespond(Service service, AdModule adModule, int delay, AdActionResultType responseResultType,
                              Text errorDescription, Text adIdentifier);
    static void SendImpressionDataReceive(Service service, AdModule adModule, Text impressionJsonData,
                                          Text adIdentifier, float revenue);
    static void SendAdShow(Service service, AdModule adModule, AdActionResultType responseResultType, int delay,
                           Text errorDescription, Text adIdentifier, Text placement);
    static void SendAdClick(Service service, AdModule adModule, Text adIdentifier, Text placement);
    static void SendAdExpire(Service service, AdModule adModule, int delay, Text adIdentifier);

    /// At most one event for each module and placement in the module's interval, whatever the service, also across
    /// runs.
    void SendAdAvailabilityCheck(Service service, AdModule adModule, bool adAvailabilityStatus,
                                 Text placementName) const;
    void SetAdvertisingAvailabilityEventInfo(AvailabilityIntervals intervals);

private:
    AvailabilityIntervals advertisingAvailabilityEventInfo;
};

} // namespace brisklane::ads
