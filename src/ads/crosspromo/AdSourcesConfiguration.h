#pragma once

#include "ads/crosspromo/AdImpressionResult.h"
#include "ads/crosspromo/AdImpressionWaterfall.h"

#include <map>

namespace brisklane::ads {

/// One catalogue of promotions.
class AdSourcesConfiguration {
public:
    /// Reads the service's answer. One that is faulty anywhere is logged, and affects no ad type.
    explicit AdSourcesConfiguration(std::string_view json);

    /// The types that it has promotions for.
    [[nodiscard]] std::vector<AdType> AffectedAdTypes() const;
    /// Nothing for a type that is not affected.
    [[nodiscard]] std::optional<AdImpressionWaterfall> CreateAdImpressionQueue(AdType type) const;

protected:
    AdSourcesConfiguration() = default;

    std::map<AdType, std::vector<CrossPromoAdData>> promotions;
};

/// A hand-written catalogue, {"adSources": {"interstitial": {"waterfall": {"items": [...]}}, "inGameVideo": ...}},
/// whose order stands.
class AdSourcesTestConfiguration final : public AdSourcesConfiguration {
public:
    /// A fault is logged, and the types read until then stay.
    explicit AdSourcesTestConfiguration(std::string_view json);
};

} // namespace brisklane::ads
