#pragma once

#include "base/Namespace.h"

namespace brisklane::engine {
class Transform;
}

namespace brisklane::game {

enum class VfxType { None, ConfettiUi };

class IVfxService {
public:
    virtual ~IVfxService() = default;

    /// The effect removes itself.
    virtual void CreateVfx(VfxType type, Transform& root) = 0;
};

} // namespace brisklane::game
