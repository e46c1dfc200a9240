#pragma once

#include "base/Event.h"
#include "desktop/phone/NetworkStandIn.h"

namespace brisklane::desktop {

/// What the engine asks of the phone, and the system's version. Its identifiers are made once for each data folder.
class DeviceStandIn final : public Device, JavaStandIn {
public:
    DeviceStandIn(JavaThread& thread, const NetworkStandIn& network);

    [[nodiscard]] DeviceInfo Info() const override;
    [[nodiscard]] NetworkReachability Reachability() const override { return network.Reachability(); }
    /// Raises `onOpenUrl`. A moment later the app hears that it has the focus, as it would on the way back from a
    /// browser, whether or not one opened.
    void OpenUrl(const std::string& url) override;
    void RequestAdvertisingIdentifier(AdvertisingIdentifierCallback callback) override;

    void SetInfo(DeviceInfo value);
    [[nodiscard]] std::string AdvertisingIdentifier() const;
    /// An empty one is a device that does not allow tracking.
    void SetAdvertisingIdentifier(std::string value);

    Event<const std::string&> onOpenUrl;

private:
    const NetworkStandIn& network;
    DeviceInfo info;
    std::string advertisingIdentifier;
};

} // namespace brisklane::desktop
