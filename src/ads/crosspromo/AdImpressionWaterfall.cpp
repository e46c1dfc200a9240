/*
 * Walks the promotions in a circle from a remembered index, one lap at most per call, and lets the
 * list be replaced midway.
 */
#include "ads/crosspromo/AdImpressionWaterfall.h"

#include "engine/java/JavaClass.h"

namespace brisklane::ads {

bool CrossPromoUtils::IsApplicationInstalled(const std::string& identifier) {
    if (identifier.empty())
        throw ArgumentError("The application's identifier is empty.", "identifier");
    return JavaClass("com.orvanta.crosspromo.CrossPromoUtils").CallStatic<bool>("isApplicationInstalled", {identifier});
}

std::optional<CrossPromoAdData> AdImpressionWaterfall::GetNextItem() {
    for (int looked = 0; looked < Count(); ++looked) {
        // From -1 the first look is at 0; with three items, 2 is followed by 0.
        currentIndex = (currentIndex + 1) % Count();
        const CrossPromoAdData& item = queue[currentIndex];
        if (item.deepLink.empty() || !CrossPromoUtils::IsApplicationInstalled(item.deepLink))
            return item;
    }
    currentIndex = -1;
    return std::nullopt;
}

void AdImpressionWaterfall::RefreshQueue(const AdImpressionWaterfall& items) {
    queue = items.queue;
    // With index 4 and three new items it becomes 1, so item 2 comes next. An index of -1 stays,
    // and an empty list must not reach the modulo.
    if (currentIndex > 0 && Count() > 0)
        currentIndex %= Count();
}

} // namespace brisklane::ads
