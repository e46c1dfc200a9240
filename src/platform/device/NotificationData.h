/*
 * Holds the content of one notification and a builder that fills it. The setters return the
 * builder, so calls can be chained, and `Build` leaves the collected data in place for further
 * notifications.
 */
#pragma once

#include "base/DateTime.h"

namespace brisklane::platform {

// The order of the members matters: this aggregate is also filled by position, so swapping two
// strings would still compile but mix up their values.
struct NotificationData {
    /// The group under which notifications are cancelled together.
    std::optional<std::string> key;
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> description;
    DateTime fireDate;
    int daysRepeat = 0;
    /// A Java class that makes the notification's view.
    std::optional<std::string> customViewFactoryClassName;
};

class NotificationDataBuilder {
public:
    NotificationDataBuilder& SetKey(std::string key) { return Set(data.key, std::move(key)); }
    NotificationDataBuilder& SetId(std::string id) { return Set(data.id, std::move(id)); }
    NotificationDataBuilder& SetTitle(std::string title) { return Set(data.title, std::move(title)); }
    NotificationDataBuilder& SetDescription(std::string text) { return Set(data.description, std::move(text)); }
    NotificationDataBuilder& SetFireDate(DateTime fireDate) { return Set(data.fireDate, fireDate); }
    NotificationDataBuilder& SetDaysRepeat(int daysRepeat) { return Set(data.daysRepeat, daysRepeat); }
    NotificationDataBuilder& SetCustomViewFactoryClassName(std::string className) {
        return Set(data.customViewFactoryClassName, std::move(className));
    }

    /// Raises `ArgumentNullError` unless key, id and title have been set.
    [[nodiscard]] NotificationData Build() const;

private:
    // `Member` and `Value` differ where a plain string goes into an optional one.
    template <class Member, class Value>
    NotificationDataBuilder& Set(Member& member, Value value) {
        member = std::move(value);
        return *this;
    }

    // Without `SetDaysRepeat` a builder gives 1, whereas a `NotificationData` made directly starts
    // at 0.
    NotificationData data{.daysRepeat = 1};
};

} // namespace brisklane::platform
