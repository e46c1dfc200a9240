/*
 * Answers the location check from `isInEea`, through the Java thread, and remembers that it was
 * asked.
 */
#include "desktop/phone/LocationStandIn.h"

namespace brisklane::desktop {

LocationStandIn::LocationStandIn(JavaThread& thread)
    : JavaStandIn(thread, "com.quorvex.QvEeaLocationManager.QvEeaLocationManager") {
    Define("QvEEALocationManagerRequestLocation",
           [this](const std::string& /*publisherId*/, float /*maxSeconds*/, const Proxy& onAnswer) {
               wasAsked = true;
               this->thread.Answer(onAnswer, {isInEea.load()});
           });
    MaskInTrace("QvEEALocationManagerRequestLocation", {0});
    // Until the first request the place is unknown and counts as inside. With `isInEea` false this
    // returns true before the request and false after it.
    Define("QvEEALocationManagerIsLocationInEEAOrUknown", [this] { return isInEea || !wasAsked; });
    Define("QvEEALocationManagerIsLocationReceived", [this] { return wasAsked; });
}

} // namespace brisklane::desktop
