/*
 * Keeps a list of scheduled notifications that the app adds to and cancels by key, and that
 * `Scheduled` hands out as a copy taken under `mutex`. Dates stay the text the app sent.
 */
#include "desktop/phone/NotificationStandIn.h"

namespace brisklane::desktop {

NotificationStandIn::NotificationStandIn(JavaThread& thread)
    : JavaStandIn(thread, "com.quorvex.QvNotificationManager.QvNotificationManager") {
    using Text = const std::string&;

    Define("QvNotificationInit", [] {});
    Define("QvNotificationScheduleLocalNotification",
           [this](Text key, Text id, Text /*icon*/, Text /*viewIcon*/, Text /*viewBackground*/, Text title,
                  int /*titleColor*/, Text description, int /*descriptionColor*/, Text fireDate, int daysRepeat,
                  Text /*viewFactory*/) {
               // Key and id together name a notification: scheduling the same pair again replaces
               // the old one and moves it to the end, while the same id under another key stays.
               std::erase_if(scheduled, [&](const Notification& old) { return old.key == key && old.id == id; });
               scheduled.push_back({key, id, title, description, fireDate, daysRepeat});
           });
    Define("QvNotificationCancelAllLocalNotificationWithKey", [this](Text key) {
        // Cancels the whole group under the key, whatever the ids; an unknown key changes nothing.
        std::erase_if(scheduled, [&](const Notification& notification) { return notification.key == key; });
    });
}

std::vector<NotificationStandIn::Notification> NotificationStandIn::Scheduled() const {
    const std::scoped_lock lock(mutex);
    return scheduled;
}

} // namespace brisklane::desktop
