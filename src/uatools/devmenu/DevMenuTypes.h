/*
 * Declares the one call that registers the menu's types.
 */
#pragma once

namespace brisklane::uatools::devmenu {

void RegisterDevMenuTypes();

} // namespace brisklane::uatools::devmenu
