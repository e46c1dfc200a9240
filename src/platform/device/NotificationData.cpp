#include "platform/device/NotificationData.h"

#include "base/Errors.h"

namespace brisklane::platform {

// Checks key, id and title in that order and returns a copy; an empty string counts as set.
NotificationData NotificationDataBuilder::Build() const {
    if (!data.key)
        throw ArgumentNullError("Key");
    if (!data.id)
        throw ArgumentNullError("Id");
    if (!data.title)
        throw ArgumentNullError("Title");
    return data;
}

} // namespace brisklane::platform
