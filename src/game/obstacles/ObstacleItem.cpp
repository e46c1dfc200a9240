/*
 * Passes a hit by the iron up from the trigger to the obstacle's root, and from there to the
 * delegate, which learns which obstacle was hit.
 */
#include "game/obstacles/ObstacleItem.h"

#include "base/Global.h"

namespace brisklane::game {

Event<>& IObstacleContactDelegate::OnContactIron() {
    struct ContactIron : Event<> {};
    return Global<ContactIron>();
}

void DirtObstacleInfo::Describe(TypeBuilder<DirtObstacleInfo>& type) {
    type.Base<ObstacleInfo>()
        .Field("blotShader", &DirtObstacleInfo::blotShader, Required())
        .Field("blotMask", &DirtObstacleInfo::blotMask, Required())
        .Field("textureRadius", &DirtObstacleInfo::textureRadius)
        .Field("blotSize", &DirtObstacleInfo::blotSize);
}

void ObstacleContact::OnTriggerEnter(Collider& other) {
    // Looks upwards, as the collider may sit below the object that carries the mark.
    if (other.Owner().GetComponentInParent<IronContact>())
        OnContact.Raise();
}

void ObstacleItem::Describe(TypeBuilder<ObstacleItem>& type) {
    type.Field("contact", &ObstacleItem::contact).Field("info", &ObstacleItem::info);
}

void ObstacleItem::OnCreate() {
    if (!contact)
        return;
    contact->OnContact.Subscribe(this, [this] {
        // Checked at each hit, so the delegate may be set after creation.
        if (delegate)
            delegate->OnContact(*this);
    });
}

} // namespace brisklane::game
