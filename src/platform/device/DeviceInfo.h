#pragma once

#include "base/Namespace.h"

#include <string>

namespace brisklane::platform {

class DeviceInfo {
public:
    enum class PerformanceClass { TooLow, iPhone4, iPhone4S, iPad3, iPad4, iPhone5, High };

    [[nodiscard]] static std::string UUID();
    /// Android's version, such as "11".
    [[nodiscard]] static std::string OperationSystemVersion();
    /// An Android device is `High` or `TooLow`.
    [[nodiscard]] static PerformanceClass CurrentClass();
};

} // namespace brisklane::platform
