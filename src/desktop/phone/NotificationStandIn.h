#pragma once

#include "desktop/phone/JavaStandIn.h"

namespace brisklane::desktop {

/// Keeps the local notifications that are scheduled. It never shows one.
class NotificationStandIn final : JavaStandIn {
public:
    struct Notification {
        std::string key;
        std::string id;
        std::string title;
        std::string description;
        std::string fireDate;
        int daysRepeat = 0;
    };

    explicit NotificationStandIn(JavaThread& thread);

    [[nodiscard]] std::vector<Notification> Scheduled() const;

private:
    std::vector<Notification> scheduled;
};

} // namespace brisklane::desktop
