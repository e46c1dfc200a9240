#pragma once

#include "base/Delegate.h"

namespace brisklane::platform {

/// Asks the Java side whether the device is in the European Economic Area.
class QvEeaLocationManager {
public:
    /// Calls back on a Java thread. Those who ask while an answer is outstanding share it. Main thread only.
    static void RequestIsEeaLocation(Action<bool> callback);

    [[nodiscard]] static bool IsLocationInEeaOrUnknown();
    [[nodiscard]] static bool IsLocationReceived();
};

} // namespace brisklane::platform
