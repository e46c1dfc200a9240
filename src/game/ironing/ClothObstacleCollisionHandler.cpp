/*
 * When a dirty object enters the trigger, casts a ray down through its position and has the
 * garment stain itself at the hit. The event, the sound and the body's sleep follow only if a
 * stain was drawn.
 */
#include "game/ironing/ClothObstacleCollisionHandler.h"

#include "game/audio/SoundsService.h"
#include "game/data/AudioKeys.h"
#include "game/hub/GameStage.h"
#include "game/hub/LayerManager.h"
#include "game/ironing/Cloth.h"
#include "game/obstacles/ObstacleItem.h"

namespace brisklane::game {

void ClothObstacleCollisionHandler::OnTriggerEnter(Collider& other) {
    if (GameStage::Instance().IsGamePaused() || !LayerManager::DirtObstacle().Contains(other.Owner().Layer()))
        return;
    // Starting one unit above the object lets the ray meet the cloth even if the object's position
    // is already level with it.
    const auto hit = Physics::Raycast({other.GetTransform().Position() + Axis::Up, Axis::Down}, Physics::Unlimited,
                                      LayerManager::Cloth());
    if (!hit)
        return;

    const Handle item = other.Owner().GetComponentInParent<ObstacleItem>();
    const Handle body = other.AttachedRigidbody();
    const Handle cloth = Owner().GetComponentInParent<Cloth>();
    const auto* dirt = dynamic_cast<const DirtObstacleInfo*>(item->ObstacleInfo());
    if (!dirt)
        throw InvalidCastError("The dirty object " + item->Owner().Name() + " has no DirtObstacleInfo.");
    if (!cloth->TryDrawBlot(*hit, body->GetTransform().LocalEulerAngles().y, *dirt))
        return;
    OnClothSpoiled.Raise();
    body->Sleep();
    PlaySound(AudioKeys::Object::SpotOnTable);
}

} // namespace brisklane::game
