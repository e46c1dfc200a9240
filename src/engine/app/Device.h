#pragma once

#include "base/Delegate.h"

#include <string>

namespace brisklane::engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalNetwork };

struct DeviceInfo {
    /// Stays the same for an installation.
    std::string uniqueIdentifier;
    std::string model;
    std::string operatingSystem;
    std::string language = "English";
    int memoryMegabytes = 0;
    int processorCount = 0;
    int processorMegahertz = 0;
};

/// What the engine asks of the device that it runs on. This base is a device that is online and can do nothing else.
/// Called from any thread.
class Device {
public:
    /// The identifier, whether tracking is allowed, and an error text that is empty on success.
    using AdvertisingIdentifierCallback = Action<const std::string&, bool, const std::string&>;

    virtual ~Device() = default;

    [[nodiscard]] virtual DeviceInfo Info() const { return {}; }
    [[nodiscard]] virtual NetworkReachability Reachability() const {
        return NetworkReachability::ReachableViaLocalNetwork;
    }
    virtual void OpenUrl(const std::string& /*url*/) {}
    /// Answers exactly once, on any thread.
    virtual void RequestAdvertisingIdentifier(AdvertisingIdentifierCallback callback) {
        callback("", false, "The device has no advertising identifier.");
    }
};

} // namespace brisklane::engine
