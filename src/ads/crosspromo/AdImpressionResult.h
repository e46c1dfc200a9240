/*
 * Carries the outcome of showing a promotion to its callbacks, with a one-line text form for the
 * log.
 */
#pragma once

#include "base/Text.h"
#include "base/Type.h"

namespace brisklane::ads {

enum class AdType { Interstitial, InGameVideo };

// In `CommonAdSource`, `NotAvailable` and `Busy` refuse before anything starts, while
// `NotSupported` ends a show that raised an error.
enum class AdImpressionStatus { None, NotAvailable, NotSupported, Busy, Ok };

/// How an attempt to show a promotion ended.
struct AdImpressionResult {
    AdImpressionStatus status = AdImpressionStatus::None;
    std::string placement;
    bool isWatched = false;
    bool isClicked = false;

    [[nodiscard]] std::string ToString() const {
        return Format("Status = '{0}', Placement = {1}, Watched = {2}, Clicked = {3}", EnumName(status), placement,
                      isWatched, isClicked);
    }
};

} // namespace brisklane::ads
