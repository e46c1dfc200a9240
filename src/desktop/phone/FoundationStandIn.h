#pragma once

#include "desktop/phone/JavaStandIn.h"

namespace brisklane::desktop {

/// The Java classes of the host framework. Its storage folders are the application's own.
class FoundationStandIn final : JavaStandIn {
public:
    explicit FoundationStandIn(JavaThread& thread);
};

} // namespace brisklane::desktop
