#pragma once

#include "ads/crosspromo/CrossPromoAdData.h"

namespace brisklane::ads {

namespace CrossPromoUtils {

/// Asks the Java side. An empty identifier raises `ArgumentError`.
[[nodiscard]] bool IsApplicationInstalled(const std::string& identifier);

} // namespace CrossPromoUtils

/// Takes promotions in turn, round and round, and passes over those whose game is installed.
class AdImpressionWaterfall {
public:
    AdImpressionWaterfall() = default;
    explicit AdImpressionWaterfall(std::vector<CrossPromoAdData> collection) : queue(std::move(collection)) {}

    [[nodiscard]] int Count() const { return static_cast<int>(queue.size()); }
    [[nodiscard]] const std::vector<CrossPromoAdData>& Queue() const { return queue; }

    std::optional<CrossPromoAdData> GetNextItem();
    /// Adopts the other's promotions and keeps its own place.
    void RefreshQueue(const AdImpressionWaterfall& items);

private:
    std::vector<CrossPromoAdData> queue;
    int currentIndex = -1;
};

} // namespace brisklane::ads
