/*
 * Replaces the whole set of scheduled reminders again and again while the game runs, so that their
 * days count from the last renewal. OnStart cancels the ids that the previous run stored, then
 * RenewForever rebuilds after about a second and roughly every ten minutes from there. A
 * permission request starts a second, short-lived routine that rebuilds once it sees that the
 * player agreed. Both go through ReplaceSet and share pushesForCancelingOnStart_, the ids still to
 * cancel. Subclasses change the set by overriding AddAlarms.
 */
#include "frame/notifications/alarm_notification_service.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/types/type_table.h"
#include "frame/localization/i_localization_service.h"
#include "shell/save/stored_record.h"

namespace wenla {

namespace {

constexpr int kReminderHour = 19;
constexpr int kSecondsPerHour = 60 * 60;
constexpr int kDebugLeadSeconds = 5;
constexpr float kFirstRenewalSeconds = 1;
constexpr float kRenewalSeconds = 600;
constexpr int kConfirmationChecks = 5;
constexpr float kConfirmationCheckSeconds = 2;

} // namespace

void AlarmNotificationService::Describe(TypeTable<AlarmNotificationService>& type) {
    type.Inject(&AlarmNotificationService::localizationService_);
}

void AlarmNotificationService::OnStart() {
    using Ids = std::vector<std::string>;
    pushesForCancelingOnStart_ = ReadRecord<Ids>(kSettingKey).value_or(Ids());
    CancelScheduled();
    isInitiated_ = true;
    StartRoutine(RenewForever());
}

void AlarmNotificationService::TryToConfirmPushNotification() {
    platform_->TryToConfirmPushNotification();
    StartRoutine(RebuildOnceConfirmed());
}

Routine AlarmNotificationService::RenewForever() {
    co_await Seconds(kFirstRenewalSeconds);
    while (true) {
        co_await Rebuild();
        co_await Seconds(kRenewalSeconds);
    }
}

Routine AlarmNotificationService::RebuildOnceConfirmed() {
    // Looks at once and then about 2, 4, 6 and 8 seconds later. After that it gives up, and a
    // later grant waits for RenewForever.
    for (int check = 0; check < kConfirmationChecks; ++check) {
        if (CanSchedule()) {
            co_await NextFrame();
            co_await ReplaceSet();
            co_return;
        }
        co_await Seconds(kConfirmationCheckSeconds);
    }
}

Routine AlarmNotificationService::Rebuild() {
    co_await NextFrame();
    if (CanSchedule()) {
        co_await ReplaceSet();
    }
}

Routine AlarmNotificationService::ReplaceSet() {
    CancelScheduled();
    co_await NextFrame();
    // Another rebuild may have scheduled its set in the frame between, and one set is all she should get.
    CancelScheduled();
    AddAlarms();
}

bool AlarmNotificationService::CanSchedule() const {
    return isInitiated_ && IsAvailiableForCurrentPlatform() && IsUserConfirmed();
}

void AlarmNotificationService::CancelScheduled() {
    // The list is emptied before the loop, so a second call finds nothing to cancel. The stored
    // copy stays until the next id is added.
    for (const std::string& id : std::exchange(pushesForCancelingOnStart_, {})) {
        platform_->RemoveAlarmPush(id);
    }
}

void AlarmNotificationService::AddAlarms() {
    constexpr int kBodies = 4;
    AddReminders({{PushType::Retention, kBodies, 2}, {PushType::Involvement, kBodies, 3}});
    // Seven reminders draw from four bodies, so some texts repeat.
    for (const int daysAhead : {6, 10, 14, 18, 22, 26, 30}) {
        AddReminders({{PushType::React, kBodies, daysAhead}});
    }
}

void AlarmNotificationService::AddReminders(std::initializer_list<Reminder> reminders) {
    for (const auto& [type, bodies, daysAhead] : reminders) {
        // GetPushBody excludes its upper bound: four bodies pass 5 and draw from 1 to 4.
        AddAlarmPush(GetPushTitle(type), GetPushBody(type, bodies + 1), daysAhead, kReminderHour);
    }
}

void AlarmNotificationService::AddAlarmPush(const std::string& title, const std::string& body,
                                            int elapsedValue, int hour) {
    const DateTime now = Time::WallClock();
    // At 15:20 with 2 days and hour 19, this adds 2 days and 4 hours, which gives 19:20. At 21:10
    // the hours are -2, which gives 19:10. In debug mode the same 2 means 2 + 5 = 7 seconds from
    // now.
    const DateTime fireTime =
        debugMinuteMode_ ? now.AddSeconds(elapsedValue + kDebugLeadSeconds)
                         : now.AddDays(elapsedValue).AddSeconds((hour - now.Split().hour) * kSecondsPerHour);
    AddPushForCancelOnStart(platform_->AddAlarmPush(title, body, fireTime, {}));
}

void AlarmNotificationService::AddPushForCancelOnStart(std::string id) {
    pushesForCancelingOnStart_.push_back(std::move(id));
    // Written after each id, so a run that ends midway still leaves the next one every id added so
    // far.
    WriteRecord(kSettingKey, pushesForCancelingOnStart_);
}

std::string AlarmNotificationService::GetPushTitle(PushType pushType) const {
    return localizationService_->GetText(Format("AlarmPush.{0}.Title", pushType));
}

std::string AlarmNotificationService::GetPushBody(PushType pushType, int maxTextIndex) const {
    return localizationService_->GetText(
        Format("AlarmPush.{0}.{1}.Body", pushType, Random::Int(1, maxTextIndex)));
}

void AlarmNotificationServiceVexa::AddAlarms() {
    Log::Info("AlarmNotificationService - AddAlarmPushes");
    // Five reminders over 12 days, where the base set has nine over 30.
    AddReminders({
        {.type = PushType::Involvement, .bodies = 4, .daysAhead = 1},
        {.type = PushType::Retention, .bodies = 2, .daysAhead = 2},
        {.type = PushType::Retention, .bodies = 2, .daysAhead = 4},
        {.type = PushType::React, .bodies = 2, .daysAhead = 8},
        {.type = PushType::React, .bodies = 2, .daysAhead = 12},
    });
}

} // namespace wenla
