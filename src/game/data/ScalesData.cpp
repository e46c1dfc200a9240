/*
 * Registers the fields of the scale assets and looks a scale up by its type.
 */
#include "game/data/ScalesData.h"

namespace brisklane::game {

void ScaleData::Describe(TypeBuilder<ScaleData>& type) {
    type.Field("ease", &ScaleData::ease).Field("duration", &ScaleData::duration).Field("scale", &ScaleData::scale);
}

void ScalesData::Describe(TypeBuilder<ScalesData>& type) {
    type.Field("scalesData", &ScalesData::scalesData);
}

const ScaleData* ScalesData::GetScaleData(ScaleType type) const {
    // A missing entry and an entry with an empty pointer both come out as null.
    const auto* found = scalesData.Find(type);
    return found ? found->get() : nullptr;
}

} // namespace brisklane::game
