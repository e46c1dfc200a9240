/*
 * Checks the unlock order when the asset loads and lets A/B texts change the irons later. New
 * progress values overwrite those in the table, while a new order is kept beside the asset's own,
 * which stays as the fallback. Both orders pass through `RequireKnown`, so each iron in them can
 * be looked up in the table.
 */
#include "game/data/IronsData.h"

#include "game/data/RemoteText.h"

#include <fmt/format.h>

namespace brisklane::game {

void IronInfo::Describe(TypeBuilder<IronInfo>& type) {
    type.Field("ironTemplate", &IronInfo::ironTemplate)
        .Field("ironShapeTemplate", &IronInfo::ironShapeTemplate)
        .Field("ironPreview", &IronInfo::ironPreview)
        .Field("ironName", &IronInfo::ironName)
        .Field("health", &IronInfo::health, Required())
        .Field("secondsInvulnerability", &IronInfo::secondsInvulnerability)
        .Field("increaseReceiveProgress", &IronInfo::increaseReceiveProgress);
}

void IronsData::Describe(TypeBuilder<IronsData>& type) {
    type.Field("irons", &IronsData::irons, Required())
        .Field("sequenceProgressIrons", &IronsData::sequenceProgressIrons, Required())
        .Field("previewIronRotateSpeed", &IronsData::previewIronRotateSpeed)
        .Field("adsIronProgressMultiplier", &IronsData::adsIronProgressMultiplier)
        .Field("secondsToShowNoThanksButton", &IronsData::secondsToShowNoThanksButton);
}

void IronsData::OnLoaded() {
    if (sequenceProgressIrons.empty())
        throw ContentError("sequenceProgressIrons: there must be at least one iron");
    RequireKnown(sequenceProgressIrons);
}

// An empty override counts as none. The asset's order can then be returned without a check, since
// `OnLoaded` refuses an empty one.
const std::vector<IronType>& IronsData::CachedSequenceProgressIrons() const {
    return cachedSequenceProgressIrons.empty() ? sequenceProgressIrons : cachedSequenceProgressIrons;
}

void IronsData::UpdateIronsInfo(std::string_view jsonIronsInfo) {
    if (const auto progresses = ParseRemoteText<OrderedMap<IronType, float>>(jsonIronsInfo))
        for (const auto& [iron, progress] : *progresses)
            if (IronInfo* info = irons.Find(iron))
                info->increaseReceiveProgress = progress;
}

void IronsData::UpdateSequenceProgressIrons(std::string_view jsonSequenceIrons) {
    if (auto sequence = ParseRemoteText<std::vector<IronType>>(jsonSequenceIrons)) {
        // Has to come before the move: an unknown iron throws here, while the order in use is
        // still untouched.
        RequireKnown(*sequence);
        cachedSequenceProgressIrons = std::move(*sequence);
    }
}

void IronsData::RequireKnown(const std::vector<IronType>& sequence) const {
    for (const IronType iron : sequence)
        if (!irons.Contains(iron))
            throw JsonError(fmt::format("sequenceProgressIrons: the table of irons has no {}", EnumName(iron)));
}

} // namespace brisklane::game
