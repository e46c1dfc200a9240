#pragma once

#include "base/Namespace.h"

namespace brisklane::ads {

/// Makes the ad manager, the mediation bridge and the ads' components known to content.
void RegisterAdsTypes();

} // namespace brisklane::ads
