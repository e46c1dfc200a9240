#pragma once

namespace brisklane::uatools::uamenu {

/// The templates also need the types of `devmenu`.
void RegisterUaMenuTypes();

} // namespace brisklane::uatools::uamenu
