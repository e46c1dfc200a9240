#pragma once

#include "engine/physics/Physics.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

/// Makes an object sound like its material when the iron bumps it.
class ObstacleContactSound final : public Component, public ICollisionListener {
public:
    static constexpr float MaxCooldownToSound = 0.25f;

    static void Describe(TypeBuilder<ObstacleContactSound>& type);

private:
    void OnUpdate() override;
    void OnCollisionEnter(Collider& other) override;

    ObstacleType obstacleType = ObstacleType::None;
    float cooldownToSound = 0;
};

} // namespace brisklane::game
