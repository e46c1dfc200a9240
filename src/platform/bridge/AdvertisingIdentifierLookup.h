#pragma once

#include "base/Task.h"

#include <string>

namespace brisklane::platform {

/// Asks the platform for the device's advertising identifier, and keeps the first one that it gets. Main thread only.
class AdvertisingIdentifierLookup final : public Trackable {
public:
    [[nodiscard]] static AdvertisingIdentifierLookup& Instance();

    /// Calls back at once when the identifier is known, else later. When the device has none,
    /// `onUnavailable` is called in place of `callback`.
    void GetAdvertisingIdentifier(Action<const std::string&> callback, Action<> onUnavailable = {});
    /// Looks for the answer every `delay` milliseconds; gives none when the device has no identifier.
    [[nodiscard]] Task<std::optional<std::string>> GetAdvertisingIdentifierAsync(int delay);

private:
    std::optional<std::string> advertisingIdentifier;
};

} // namespace brisklane::platform
