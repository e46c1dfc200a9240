#pragma once

#include "base/Global.h"
#include "engine/scene/Component.h"

namespace brisklane::uatools::devmenu {

/// The canvas on which the developer menu is drawn.
class DevCanvas final : public Component {
public:
    /// Raised with the menu's new visibility.
    static Event<bool>& OnDevContentEnable() {
        struct DevContentEnable : Event<bool> {};
        return Global<DevContentEnable>();
    }
};

} // namespace brisklane::uatools::devmenu
