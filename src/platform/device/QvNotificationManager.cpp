/*
 * Schedules and cancels notifications through static Java methods, adding the app's look to each
 * one. `Init` reduces the settings to texture names and packed colours in a global, and scheduling
 * reads them from there. Scheduling before `Init` would send no texture names and zero for both
 * colours.
 */
#include "platform/device/QvNotificationManager.h"

#include "core/util/ValueExtensions.h"
#include "platform/bridge/QvAndroidJavaSingletone.h"

namespace brisklane::platform {
namespace {

using Java = QvAndroidJavaSingletone<QvNotificationManager>;

constexpr auto MethodInit = "QvNotificationInit";
constexpr auto MethodScheduleLocalNotification = "QvNotificationScheduleLocalNotification";
constexpr auto MethodCancelAllLocalNotificationWithKey = "QvNotificationCancelAllLocalNotificationWithKey";

struct NotificationLook {
    std::optional<std::string> notificationIconTextureName;
    std::optional<std::string> viewIconTextureName;
    std::optional<std::string> viewBackgroundTextureName;
    int titleColor = 0;
    int descriptionColor = 0;
};

// Keeps only the last part of the texture's name, so "Icons/bell" becomes "bell". Without a
// texture there is no name at all, rather than an empty one.
std::optional<std::string> DrawableName(const std::shared_ptr<Texture>& texture) {
    return texture ? std::optional(std::filesystem::path(texture->Name()).filename().string()) : std::nullopt;
}

int Packed(Color color) {
    return core::Color32Extension::ToInt(core::Color32::From(color));
}

} // namespace

void QvNotificationSettings::Describe(TypeBuilder<QvNotificationSettings>& type) {
    type.Field("notificationIconTexture", &QvNotificationSettings::notificationIconTexture)
        .Field("viewIconTexture", &QvNotificationSettings::viewIconTexture)
        .Field("viewBackgroundTexture", &QvNotificationSettings::viewBackgroundTexture)
        .Field("titleColor", &QvNotificationSettings::titleColor)
        .Field("descriptionColor", &QvNotificationSettings::descriptionColor);
}

void QvNotificationManager::Init() {
    const auto& settings = QvNotificationSettings::Instance();
    // This is a snapshot: a later change to the settings has no effect on notifications until
    // `Init` runs again.
    Global<NotificationLook>() = {DrawableName(settings.notificationIconTexture),
                                  DrawableName(settings.viewIconTexture), DrawableName(settings.viewBackgroundTexture),
                                  Packed(settings.titleColor), Packed(settings.descriptionColor)};
    Java::CallStatic(MethodInit);
}

void QvNotificationManager::ScheduleLocalNotification(const NotificationData& data) {
    const auto& look = Global<NotificationLook>();
    // The values are passed by position, so their order has to match the Java method's parameters.
    // The date travels as text, such as "03/09/2024 18:05:00", and carries no time zone.
    Java::CallStatic(MethodScheduleLocalNotification,
                     {data.key, data.id, look.notificationIconTextureName, look.viewIconTextureName,
                      look.viewBackgroundTextureName, data.title, look.titleColor, data.description,
                      look.descriptionColor, data.fireDate.ToString("MM/dd/yyyy HH:mm:ss"), data.daysRepeat,
                      data.customViewFactoryClassName});
}

void QvNotificationManager::ScheduleLocalNotification(Text notificationKey, Text notificationId, Text title,
                                                      Text description, DateTime fireDate, int daysRepeat) {
    // Filled by position, which leaves the custom view factory unset. Key, id and title count as
    // set even when they are empty.
    ScheduleLocalNotification({notificationKey, notificationId, title, description, fireDate, daysRepeat});
}

void QvNotificationManager::CancelAllLocalNotification(Text notificationKey) {
    Java::CallStatic(MethodCancelAllLocalNotificationWithKey, {notificationKey});
}

} // namespace brisklane::platform
