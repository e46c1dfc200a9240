#pragma once

#include "engine/physics/Physics.h"

namespace brisklane::game {

/// A trigger on a garment, which stains it when a dirty object comes in.
class ClothObstacleCollisionHandler final : public Component, public ITriggerListener {
public:
    Event<> OnClothSpoiled;

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace brisklane::game
