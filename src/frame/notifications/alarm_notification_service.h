/// Keeps a few reminders scheduled ahead, counted from the last time that the game was open.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"
#include "frame/notifications/alarm_implementations.h"
#include "frame/notifications/i_alarm_notification_service.h"

namespace wenla {

class ILocalizationService;

/// The names are part of the terms: "AlarmPush.React.Title", "AlarmPush.React.1.Body".
WENLA_ENUM(PushType, None, Retention, Involvement, React)

class AlarmNotificationService : public Component, public IAlarmNotificationService {
public:
    static constexpr std::string_view kSettingKey = "Alarm.Pushes.PushesForCancelingOnStartPrefs";

    bool DebugMinuteModeActivated() const override { return debugMinuteMode_; }
    void SetDebugMode(bool state) override { debugMinuteMode_ = state; }
    bool IsAvailiableForCurrentPlatform() const override {
        return platform_->IsAvailiableForCurrentPlatform();
    }
    bool IsUserConfirmed() const override { return platform_->IsUserConfirmed(); }
    void TryToConfirmPushNotification() override;

    /// Stores it, so that the next run can cancel it too.
    void AddPushForCancelOnStart(std::string id);

    static void Describe(TypeTable<AlarmNotificationService>& type);

protected:
    struct Reminder {
        PushType type;
        /// How many bodies to draw from.
        int bodies;
        int daysAhead;
    };

    virtual void AddAlarms();
    void AddReminders(std::initializer_list<Reminder> reminders);
    /// That many days after today at that hour, with the present minutes and seconds.
    void AddAlarmPush(const std::string& title, const std::string& body, int elapsedValue, int hour);
    std::string GetPushTitle(PushType pushType) const;
    /// One of the bodies from 1 up to, but not including, `maxTextIndex`.
    std::string GetPushBody(PushType pushType, int maxTextIndex) const;

private:
    void OnStart() override;
    bool CanSchedule() const;
    void CancelScheduled();
    Routine RenewForever();
    Routine Rebuild();
    Routine RebuildOnceConfirmed();
    Routine ReplaceSet();

    bool isInitiated_ = false;
    bool debugMinuteMode_ = false;
    std::unique_ptr<IAlarmImplementation> platform_ = std::make_unique<AndroidAlarmImplementation>();
    std::vector<std::string> pushesForCancelingOnStart_;
    Ref<ILocalizationService> localizationService_;
};

/// The game's own, shorter set.
class AlarmNotificationServiceVexa final : public AlarmNotificationService {
private:
    void AddAlarms() override;
};

} // namespace wenla
