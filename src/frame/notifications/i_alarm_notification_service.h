/// The reminders, as the developer's panel sees them.
#pragma once

namespace wenla {

class IAlarmNotificationService {
public:
    virtual ~IAlarmNotificationService() = default;

    /// From the next renewal on, the reminders are seconds apart and not days. Not stored.
    virtual bool DebugMinuteModeActivated() const = 0;
    virtual void SetDebugMode(bool state) = 0;

    virtual bool IsAvailiableForCurrentPlatform() const = 0;
    virtual bool IsUserConfirmed() const = 0;
    /// Asks for the permission, and schedules if it is granted within a few seconds.
    virtual void TryToConfirmPushNotification() = 0;
};

} // namespace wenla
