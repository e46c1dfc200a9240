/*
 * Answers the app's lookup of an installed app from a set that `Install` fills; both hold `mutex`,
 * the lookup through `Define`.
 */
#pragma once

#include "desktop/phone/JavaStandIn.h"

#include <set>

namespace brisklane::desktop {

/// Tells cross-promotion which apps the phone has: at first, none.
class InstalledAppsStandIn final : JavaStandIn {
public:
    explicit InstalledAppsStandIn(JavaThread& thread) : JavaStandIn(thread, "com.orvanta.crosspromo.CrossPromoUtils") {
        Define("isApplicationInstalled",
               [this](const std::string& identifier) { return installed.contains(identifier); });
    }

    // Adding an identifier twice changes nothing, since the set holds it once.
    void Install(std::string identifier) {
        const std::scoped_lock lock(mutex);
        installed.insert(std::move(identifier));
    }

private:
    std::set<std::string> installed;
};

} // namespace brisklane::desktop
