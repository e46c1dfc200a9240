/*
 * Places a copy of the effect's template under the given root and has it destroyed after seven
 * seconds.
 */
#include "game/gui/VfxServiceImpl.h"

#include "engine/resources/Resources.h"
#include "game/data/Paths.h"

namespace brisklane::game {

void VfxServiceImpl::CreateVfx(VfxType type, Transform& root) {
    constexpr float Seconds = 7;
    Instantiate(Resources::RequireTemplate(Paths::Vfx::GetVfxPath(type)), &root).Destroy(Seconds);
}

} // namespace brisklane::game
