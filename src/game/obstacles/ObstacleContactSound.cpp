/*
 * Picks a sound by the obstacle's type and plays it when something on the iron's layer collides
 * with it, with a pause between sounds.
 */
#include "game/obstacles/ObstacleContactSound.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/audio/SoundsService.h"
#include "game/data/AudioKeys.h"
#include "game/hub/LayerManager.h"

namespace brisklane::game {
namespace {

std::optional<std::string_view> SoundOf(ObstacleType type) {
    using enum ObstacleType;
    switch (type) {
    case CoffeeCup:
    case Plant:
    case Cup_heart:
    case Pot_empty: return AudioKeys::Object::Ceramic;
    case Bottle_Spray: return AudioKeys::Object::Plastic;
    case Bottle:
    case Measuring_Pot: return AudioKeys::Object::Glass;
    case Foodbox: return AudioKeys::Object::Metal;
    case Hanger:
    case Present: return AudioKeys::Object::Wood;
    // Other types stay silent and never start the cooldown.
    default: return std::nullopt;
    }
}

} // namespace

void ObstacleContactSound::Describe(TypeBuilder<ObstacleContactSound>& type) {
    type.Field("obstacleType", &ObstacleContactSound::obstacleType);
}

void ObstacleContactSound::OnUpdate() {
    // May end slightly below zero, which counts as run out.
    if (cooldownToSound > 0)
        cooldownToSound -= Time::DeltaTime();
}

void ObstacleContactSound::OnCollisionEnter(Collider& other) {
    const auto key = SoundOf(obstacleType);
    // Only a bump that sounds starts the cooldown. Iron bumps at 0, 0.1 and 0.3 seconds sound at 0
    // and 0.3, as the one in between doesn't extend the wait.
    if (!key || cooldownToSound > 0 || !LayerManager::Iron().Contains(other.Owner().Layer()))
        return;
    PlaySound(*key);
    cooldownToSound = MaxCooldownToSound;
}

} // namespace brisklane::game
