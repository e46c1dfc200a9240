/*
 * Declares the effect service, which keeps no record of running effects.
 */
#pragma once

#include "game/hub/IVfxService.h"

namespace brisklane::game {

class VfxServiceImpl final : public IVfxService {
public:
    void CreateVfx(VfxType type, Transform& root) override;
};

} // namespace brisklane::game
