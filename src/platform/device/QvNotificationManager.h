#pragma once

#include "core/util/ScriptableSingleton.h"
#include "engine/render/Texture.h"
#include "platform/device/NotificationData.h"

namespace brisklane::platform {

/// Only the textures' names reach the Java side, which must have drawables of those names.
class QvNotificationSettings final : public core::ScriptableSingleton<QvNotificationSettings> {
public:
    static void Describe(TypeBuilder<QvNotificationSettings>& type);

    std::shared_ptr<Texture> notificationIconTexture;
    std::shared_ptr<Texture> viewIconTexture;
    std::shared_ptr<Texture> viewBackgroundTexture;
    Color titleColor = Color::Black();
    Color descriptionColor = Color::Black();
};

/// Schedules local notifications on the Java side. Main thread only.
class QvNotificationManager {
public:
    using Text = const std::string&;

    /// Takes the look from the settings; call it first.
    static void Init();
    static void ScheduleLocalNotification(const NotificationData& data);
    /// @deprecated Pass a `NotificationData`.
    static void ScheduleLocalNotification(Text notificationKey, Text notificationId, Text title, Text description,
                                          DateTime fireDate, int daysRepeat);
    static void CancelAllLocalNotification(Text notificationKey);
};

} // namespace brisklane::platform
