/*
 * Restarts the particle systems listed in its described field, rewinding each to time zero first
 * so that none resumes midway.
 */
#include "game/obstacles/ReplayController.h"

namespace brisklane::game {

void ReplayController::Describe(TypeBuilder<ReplayController>& type) {
    type.Field("particleSystems", &ReplayController::particleSystems);
}

void ReplayController::Replay() {
    for (const Handle<ParticleSystem>& system : particleSystems) {
        system->SetPlaybackTime(0);
        system->Play();
    }
}

} // namespace brisklane::game
