#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Math.h"

namespace brisklane::game {

/// Where one obstacle starts.
struct ObstacleTransformInfo {
    Vector3 position;
    /// Euler angles.
    Vector3 rotation;

    static void Describe(TypeBuilder<ObstacleTransformInfo>& type);
};

/// The obstacles of one garment, by their type or by their template's path.
template <class Key>
using ObstacleLocations = OrderedMap<Key, std::vector<ObstacleTransformInfo>>;

} // namespace brisklane::game
