/*
 * Schedules and cancels reminders through the device's notification centre, and answers whether
 * the player allows them. Permission matters only from API level 33 on; below it both checks pass
 * and nothing is asked. The ids that AddAlarmPush returns are the centre's numbers as text, and
 * RemoveAlarmPush turns them back.
 */
#include "frame/notifications/alarm_implementations.h"

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/device/device_facts.h"
#include "engine/device/notification_center.h"

namespace wenla {

namespace {

constexpr const char* kChannelId = "channel_id";
constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr int kFirstApiLevelThatAsks = 33;

bool NeedsPermission() {
    return Device::Facts().apiLevel >= kFirstApiLevelThatAsks;
}

} // namespace

std::string AndroidAlarmImplementation::AddAlarmPush(const std::string& title, const std::string& body,
                                                     DateTime callTime, const std::string& data) {
    NotificationCenter& center = Device::Notifications();
    // The flag is set as it is read, so the channel is registered once for this object, ahead of
    // the first reminder that names it.
    if (!std::exchange(channelRegistered_, true)) {
        center.RegisterChannel({kChannelId, "Default Channel", "Generic notifications"});
    }
    return std::to_string(center.Schedule({.title = title,
                                           .text = body,
                                           .fireTime = callTime,
                                           .channel = kChannelId,
                                           .smallIcon = "iconpushsmall",
                                           .largeIcon = "iconpushlarge",
                                           .data = data}));
}

std::string AndroidAlarmImplementation::LastAlarmPush() const {
    return Device::Facts().Other("notification-data");
}

void AndroidAlarmImplementation::RemoveAllAlarmPushes() {
    Device::Notifications().CancelAll();
}

void AndroidAlarmImplementation::RemoveAlarmPush(const std::string& pushId) {
    if (const std::optional<int> id = ParseInt(pushId)) {
        Device::Notifications().Cancel(*id);
    } else {
        Log::Warning("The reminder id '{}' is no number and is skipped", pushId);
    }
}

bool AndroidAlarmImplementation::IsAvailiableForCurrentPlatform() const {
    // With DisableForAndroid33 false this holds at every level; set to true, it would rule out
    // level 33 and up, while level 32 would still have reminders.
    return !NeedsPermission() || !AlarmNotificationsSettings::DisableForAndroid33;
}

bool AndroidAlarmImplementation::IsUserConfirmed() const {
    return !NeedsPermission() || (IsAvailiableForCurrentPlatform() && Device::HasPermission(kPermission));
}

void AndroidAlarmImplementation::TryToConfirmPushNotification() {
    // The player's answer is not returned here; callers learn it from IsUserConfirmed.
    if (IsAvailiableForCurrentPlatform() && NeedsPermission()) {
        Device::RequestPermission(kPermission);
    }
}

} // namespace wenla
