/*
 * Pairs each configured scale type with an asset that holds the easing, the duration and the size
 * of the change.
 */
#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/resources/Asset.h"
#include "engine/tween/Ease.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

/// How a button changes size.
class ScaleData final : public Asset {
public:
    static void Describe(TypeBuilder<ScaleData>& type);

    Ease ease = Ease::OutQuad;
    float duration = 0;
    Vector2 scale{1};
};

class ScalesData final : public Asset {
public:
    static void Describe(TypeBuilder<ScalesData>& type);

    /// Null when there is none.
    [[nodiscard]] const ScaleData* GetScaleData(ScaleType type) const;

private:
    // The map shares ownership of the assets, while GetScaleData hands out a plain pointer that
    // must not outlive them.
    OrderedMap<ScaleType, std::shared_ptr<ScaleData>> scalesData;
};

} // namespace brisklane::game
