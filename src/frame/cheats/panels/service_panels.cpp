/*
 * Shows the live state of four services (achievements, notifications, daily events and consent)
 * and lets a developer change it. Each panel has a `Refresh` that reads the service again and
 * rewrites its texts. The achievement panel refreshes when enabled and after its changes, while
 * the others also do so on a timer, since their state can change without a tap. Most handlers are
 * registered as named operations.
 */
#include "frame/cheats/panels/service_panels.h"

#include "ads/consent/i_consent_service.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"
#include "frame/cheats/cheat_buttons.h"
#include "frame/dailyevents/daily_event_orders_holder.h"
#include "frame/dailyevents/daily_events_data.h"
#include "frame/dailyevents/i_daily_events_service.h"
#include "frame/notifications/i_alarm_notification_service.h"
#include "frame/util/string_xts.h"
#include "story/rewards/achievement_data_base.h"
#include "story/rewards/room/reward_room.h"

namespace wenla {

namespace {

constexpr int kScorePerTap = 1000;
constexpr Color kMinutesColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kReadyColor{0.9f, 0.8f, 0.1f, 1};
constexpr Color kRewardedColor{0, 1, 0, 1};

AchievementDataBase& Achievements() {
    return AchievementDataBase::Instance();
}

} // namespace

void AchievementCheatPanel::Describe(TypeTable<AchievementCheatPanel>& type) {
    type.Base<BaseCheatPanel>()
        .Required("statusText", &AchievementCheatPanel::statusText)
        .State("currentAchievementID", &AchievementCheatPanel::currentAchievementID)
        .Operation("AddScoreToAchievement", &AchievementCheatPanel::AddScoreToAchievement)
        .Operation("ReceiveAchievement", &AchievementCheatPanel::ReceiveAchievement)
        .Operation("ResetCurrentAchievement", &AchievementCheatPanel::ResetCurrentAchievement)
        .Operation("ReinitializeDataBase", &AchievementCheatPanel::ReinitializeDataBase);
}

// The panel closes itself once an achievement is received. `OnDisabled` removes the handler, so a
// disabled panel doesn't keep listening.
void AchievementCheatPanel::OnEnabled() {
    Achievements().OnAchievementReceive.Add(*this, &AchievementCheatPanel::Close);
    Refresh();
}

void AchievementCheatPanel::OnDisabled() {
    Achievements().OnAchievementReceive.Remove(*this);
}

// While achievements are unavailable, the id field keeps its last value and only the text changes.
void AchievementCheatPanel::Refresh() {
    if (!Achievements().AchievementAvailable()) {
        statusText->SetText("Achievements Unavailable");
        return;
    }
    currentAchievementID = Achievements().CurrentAchievementID();
    const int id = currentAchievementID;
    statusText->SetText(Join({Format("CurrentAchievementID = {0}", id),
                              Format("Status = {0}", Achievements().GetAchievementStatus(id)),
                              Format("Progress = {0:.2f}%", Achievements().GetPercentComplete(id) * 100)},
                             "\n"));
}

void AchievementCheatPanel::AddScoreToAchievement() {
    Achievements().AddScore(kScorePerTap);
    Refresh();
}

// Does nothing unless a `RewardRoom` exists, though it may be inactive, and an achievement is
// available. There is no refresh here; the receive event closes the panel instead.
void AchievementCheatPanel::ReceiveAchievement() const {
    if (World::Find<RewardRoom>(Search::IncludeInactive) && Achievements().AchievementAvailable()) {
        Achievements().TryReceiveCurrentAchievement();
    }
}

void AchievementCheatPanel::ResetCurrentAchievement() {
    if (Achievements().AchievementAvailable()) {
        // Reads the id again, because the field may date from an earlier refresh and the reset
        // must hit the current achievement.
        currentAchievementID = Achievements().CurrentAchievementID();
        Achievements().ResetAchievementProgress(currentAchievementID);
    }
    // Runs even if nothing was reset, so the text then says that achievements are unavailable.
    Refresh();
}

// Reads everything again afterwards, so the text doesn't show an id or progress from before the
// initialization.
void AchievementCheatPanel::ReinitializeDataBase() {
    Achievements().InitAchievements();
    Refresh();
}

void NotificationsCheatPanel::Describe(TypeTable<NotificationsCheatPanel>& type) {
    type.Base<BaseCheatPanel>()
        .Required("btnAlarmPushLabel", &NotificationsCheatPanel::btnAlarmPushLabel)
        .Required("label", &NotificationsCheatPanel::label)
        .Required("permissionLabel", &NotificationsCheatPanel::permissionLabel)
        .Inject(&NotificationsCheatPanel::alarmNotificationService_)
        .Operation("ToggleAlarmPushesMode", &NotificationsCheatPanel::ToggleAlarmPushesMode)
        .Operation("TryToRequestPermission", &NotificationsCheatPanel::TryToRequestPermission);
}

void NotificationsCheatPanel::OnEnabled() {
    Refresh();
}

void NotificationsCheatPanel::OnUpdate() {
    updateTimer_ -= Time::Delta();
    if (updateTimer_ < 0) {
        // Starts a full interval and drops the overshoot: with 0.01 seconds left and a frame of
        // 0.03, the timer reaches -0.02, and that 0.02 is not carried over.
        updateTimer_ = kRefreshSeconds;
        Refresh();
    }
}

void NotificationsCheatPanel::Refresh() const {
    RefreshMode();
    const IAlarmNotificationService& service = *alarmNotificationService_;
    permissionLabel->SetText(
        Format("IsUserConfirmed: {0}", service.IsUserConfirmed()) + "\n" +
        Format("IsAvailiableForCurrentPlatform: {0}", service.IsAvailiableForCurrentPlatform()));
}

// The button names what a tap will do, the label what holds now, so the two read as opposites.
void NotificationsCheatPanel::RefreshMode() const {
    const bool debugging = alarmNotificationService_->DebugMinuteModeActivated();
    btnAlarmPushLabel->SetText(debugging ? "Disable debug mode" : "Enable debug mode");
    label->SetText(
        debugging
            ? StringXts::Color(
                  "Alarm push notifications in debug mode now. Pushes will come at intervals of SECONDS",
                  Color::Black())
            : "Alarm push notifications in prod mode now. Pushes will come at intervals of DAYS");
}

void NotificationsCheatPanel::ToggleAlarmPushesMode() const {
    alarmNotificationService_->SetDebugMode(!alarmNotificationService_->DebugMinuteModeActivated());
    // Updates only the mode texts at once; the permission lines wait for the timer.
    RefreshMode();
}

// Asks through the game's service and then asks the system directly for the Android permission to
// post notifications. Neither answer is awaited here; a later timed refresh shows the outcome.
void NotificationsCheatPanel::TryToRequestPermission() const {
    alarmNotificationService_->TryToConfirmPushNotification();
    Device::RequestPermission("android.permission.POST_NOTIFICATIONS");
}

void DailyEventsPanel::Describe(TypeTable<DailyEventsPanel>& type) {
    type.Base<BaseCheatPanel>()
        .Required("btnDays", &DailyEventsPanel::btnDays)
        .Field("status", &DailyEventsPanel::status)
        .Inject(&DailyEventsPanel::dailyEventsService_)
        .Operation("ToggleCounter", &DailyEventsPanel::ToggleCounter);
}

void DailyEventsPanel::OnStart() {
    // Attached once at the start rather than on enabling, so reopening the panel doesn't add the
    // handler again.
    btnDays->button->onClick.Add(*this, &DailyEventsPanel::ToggleCounter);
}

void DailyEventsPanel::OnEnabled() {
    Refresh();
}

void DailyEventsPanel::OnUpdate() {
    // Tests before subtracting, so when the time runs out in one frame the refresh comes in the
    // next.
    if (time_ <= 0) {
        time_ = kRefreshSeconds;
        Refresh();
    }
    time_ -= Time::Delta();
}

void DailyEventsPanel::Refresh() const {
    btnDays->text->SetText(dailyEventsService_->DailyEventsData().DebugMinuteModeActivated()
                               ? "Counter: MINUTES"
                               : "Counter: DAYS");
    // `status` is declared with `Field`, not `Required`, so a template may leave it out; the
    // button's text is still updated.
    if (status) {
        status->SetText(StatusReport());
    }
}

// Builds the whole report as one text: the fixed rules, the counter mode, the elapsed time, then a
// line for each order.
std::string DailyEventsPanel::StatusReport() const {
    const bool minutes = dailyEventsService_->DailyEventsData().DebugMinuteModeActivated();
    DailyEventOrdersData& orders = dailyEventsService_->DailyEventOrdersHolder().DailyEventOrdersData();
    std::string report = StringXts::Color(
        Format("IsCircularReward = {0}\n", DailyEventsData::IsCircularReward), Color::Black());
    report += StringXts::Color(
        Format("ResetIfSkippedAnyReward = {0}\n", DailyEventsData::ResetIfSkippedAnyReward), Color::Black());
    report += StringXts::Color("DebugMinuteModeActivated = ", Color::Black());
    report += StringXts::Color(Format("{0}", minutes), minutes ? kMinutesColor : Color::White());
    report += Format("\nElapsed days = {0}\n\n", orders.ElapsedTime());

    const std::vector<DailyEventOrder*> ready = orders.GetAvailiableForDistributionRewardsOrders();
    // Must go by reference: `ready` holds pointers, and `Contains` compares addresses, so a copied
    // order would not be found.
    for (const DailyEventOrder& order : orders.GetAllOrders()) {
        const DailyEvent& event = order.DailyEvent;
        std::string state = "Unavailiable";
        // Ready is tested before rewarded, so an order that is in `ready` shows "Ready" even if it
        // is also marked as rewarded.
        if (Contains(ready, &order)) {
            state = StringXts::Color("Ready", kReadyColor);
        } else if (order.Rewarded) {
            state = StringXts::Color("Rewarded", kRewardedColor);
        }
        // An event with id 3, count 50 and expiration 2 that is neither ready nor rewarded gives
        // "3-50-2-[Unavailiable]".
        report +=
            Format("{0}-{1}-{2}-[{3}]\n", event.DailyEventId(), event.Count(), event.DaysExpiration(), state);
    }
    return report;
}

void DailyEventsPanel::ToggleCounter() const {
    // Held by reference, so the mode changes in the service's own data and the refresh below reads
    // it back.
    DailyEventsData& schedule = dailyEventsService_->DailyEventsData();
    schedule.SetDebugMode(!schedule.DebugMinuteModeActivated());
    Refresh();
}

void ConsentCheatPanel::Describe(TypeTable<ConsentCheatPanel>& type) {
    type.Base<BaseCheatPanel>()
        .Required("status", &ConsentCheatPanel::status)
        .Required("activeView", &ConsentCheatPanel::activeView)
        .Required("unactiveView", &ConsentCheatPanel::unactiveView)
        .Inject(&ConsentCheatPanel::consentService_)
        .Inject(&ConsentCheatPanel::consentServiceDebug_)
        .Operation("OnClick_Reset", &ConsentCheatPanel::OnClick_Reset)
        .Operation("OnClick_Revoke", &ConsentCheatPanel::OnClick_Revoke)
        .Operation("OnClick_Update", &ConsentCheatPanel::OnClick_Update)
        .Operation("OnClick_LoadForm", &ConsentCheatPanel::OnClick_LoadForm)
        .Operation("OnClick_ShowForm", &ConsentCheatPanel::OnClick_ShowForm);
}

void ConsentCheatPanel::OnStart() {
    // Refreshes at once, so the template's placeholder state doesn't stay until the timer first
    // fires.
    Refresh();
    CallEvery(kRefreshSeconds, kRefreshSeconds, {*this, &ConsentCheatPanel::Refresh});
}

// Exactly one of the two views is active, depending on whether there is a back end. Without one,
// the status text is left as it was.
void ConsentCheatPanel::Refresh() const {
    const Ref<IConsentImplementation> backEnd = consentServiceDebug_->Implementation();
    activeView->SetActive(static_cast<bool>(backEnd));
    unactiveView->SetActive(!backEnd);
    if (backEnd) {
        status->SetText(Format("IsNeedForThisStore: {0}\n{1}\n", consentService_->IsNeedForThisStore(),
                               backEnd->DebugStatus()));
    }
}

// Fetches the back end at each tap and does nothing if there is none, so the click handlers need
// no check of their own. They don't refresh either; the timer shows the result.
void ConsentCheatPanel::Drive(void (IConsentImplementation::*operation)()) const {
    if (const Ref<IConsentImplementation> backEnd = consentServiceDebug_->Implementation()) {
        ((*backEnd).*operation)();
    }
}

// This and the four handlers below differ only in the operation they hand to `Drive`.
void ConsentCheatPanel::OnClick_Reset() const {
    Drive(&IConsentImplementation::DebugReset);
}

void ConsentCheatPanel::OnClick_Revoke() const {
    Drive(&IConsentImplementation::Revoke);
}

void ConsentCheatPanel::OnClick_Update() const {
    Drive(&IConsentImplementation::DebugUpdate);
}

void ConsentCheatPanel::OnClick_LoadForm() const {
    Drive(&IConsentImplementation::DebugLoadForm);
}

void ConsentCheatPanel::OnClick_ShowForm() const {
    Drive(&IConsentImplementation::DebugShowForm);
}

} // namespace wenla
