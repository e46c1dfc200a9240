/*
 * Keeps the look of the outline in one shared object. Writing the fields notifies nobody;
 * listeners hear of a change through the event that UpdateOutlineColor raises.
 */
#pragma once

#include "base/Event.h"
#include "core/util/ScriptableSingleton.h"
#include "engine/math/Math.h"

namespace brisklane::uatools::devmenu {

class DevMenuSettings final : public core::ScriptableSingleton<DevMenuSettings> {
public:
    static void Describe(TypeBuilder<DevMenuSettings>& type) {
        type.Field("outlineColor", &DevMenuSettings::outlineColor)
            .Field("outlineDistance", &DevMenuSettings::outlineDistance);
    }

    static Event<>& OnOutlineColorChanged() {
        // A type of its own keeps this event apart from other global events without arguments.
        struct OutlineColorChanged : Event<> {};
        return Global<OutlineColorChanged>();
    }

    /// Call it after changing the outline, so that the open menus follow.
    static void UpdateOutlineColor() { OnOutlineColorChanged().Raise(); }

    Color outlineColor{255, 189, 0, 1};
    Vector2 outlineDistance{2, -3};
};

} // namespace brisklane::uatools::devmenu
