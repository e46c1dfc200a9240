#pragma once

#include "base/Event.h"

namespace brisklane::platform {

class QvApplicationStateRegister {
public:
    /// Raised with true at once, on a Java thread, when the app goes to the background; with false in the next frame,
    /// on the main thread, when it returns. Changes before the first call of this are not seen.
    [[nodiscard]] static Event<bool>& OnApplicationEnteredBackground();
};

} // namespace brisklane::platform
