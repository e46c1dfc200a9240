#include "game/hub/ServicesHub.h"

#include "base/Errors.h"

namespace brisklane::game {
namespace {

// Not a `Global`: like the types it is named with, it stays when the process state is reset.
constinit ServicesHub::Maker maker = nullptr;

} // namespace

void ServicesHub::SetMaker(Maker value) {
    maker = value;
}

ServicesHub::ServicesHub() {
    if (!maker)
        throw InvalidOperationError("The game's services have no maker");
    maker(*this);
}

} // namespace brisklane::game
