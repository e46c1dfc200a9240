#pragma once

#include "engine/render/ParticleSystem.h"

namespace brisklane::game {

class ReplayController final : public Component {
public:
    static void Describe(TypeBuilder<ReplayController>& type);

    /// Plays each of its particle systems from the beginning.
    void Replay();

private:
    std::vector<Handle<ParticleSystem>> particleSystems;
};

} // namespace brisklane::game
