#pragma once

#include "ads/crosspromo/AdImpressionResult.h"
#include "ads/crosspromo/AdImpressionWaterfall.h"

#include <map>

namespace brisklane::ads {

/// One catalogue of promotions.
class AdSourcesConfiguration {
public:
    /// Reads the service's answer. One that is faulty anywhere is logged, and affects no ad type.
    static AdSourcesConfiguration FromResponse(std::string_view json);
    /// Reads a hand-written catalogue, {"adSources": {"interstitial": {"waterfall": {"items": [...]}}, "inGameVideo":
    /// ...}}, whose order stands. A fault is logged, and the types read until then stay.
    static AdSourcesConfiguration FromTestCatalogue(std::string_view json);

    /// The types that it has promotions for.
    [[nodiscard]] std::vector<AdType> AffectedAdTypes() const;
    /// Nothing for a type that is not affected.
    [[nodiscard]] std::optional<AdImpressionWaterfall> CreateAdImpressionQueue(AdType type) const;

private:
    std::map<AdType, std::vector<CrossPromoAdData>> promotions;
};

} // namespace brisklane::ads
