#pragma once

#include "game/data/Enumerations.h"

namespace brisklane::engine {
class Transform;
}

namespace brisklane::game {

class IVfxService {
public:
    virtual ~IVfxService() = default;

    /// The effect removes itself.
    virtual void CreateVfx(VfxType type, Transform& root) = 0;
};

} // namespace brisklane::game
