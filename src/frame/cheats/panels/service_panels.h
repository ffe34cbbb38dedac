/// The developer panels that show one service's state and drive it.
#pragma once

#include "frame/cheats/base_cheat_panel.h"

namespace wenla {

class CheatDaysBtn;
class IAlarmNotificationService;
class IConsentImplementation;
class IConsentService;
class IConsentServiceDebug;
class IDailyEventsService;
class UiText;

class AchievementCheatPanel final : public BaseCheatPanel {
public:
    Ref<UiText> statusText;
    /// The one shown last.
    int currentAchievementID = 0;

    void AddScoreToAchievement();
    /// Only in the reward room, which has to show it.
    void ReceiveAchievement() const;
    void ResetCurrentAchievement();
    void ReinitializeDataBase();

    static void Describe(TypeTable<AchievementCheatPanel>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh();
};

class NotificationsCheatPanel final : public BaseCheatPanel {
public:
    Ref<UiText> btnAlarmPushLabel;
    Ref<UiText> label;
    Ref<UiText> permissionLabel;

    void ToggleAlarmPushesMode() const;
    void TryToRequestPermission() const;

    static void Describe(TypeTable<NotificationsCheatPanel>& type);

private:
    static constexpr float kFirstRefreshSeconds = 1;
    static constexpr float kRefreshSeconds = 0.5f;

    void OnEnabled() override;
    void OnUpdate() override;
    void Refresh() const;
    void RefreshMode() const;

    Ref<IAlarmNotificationService> alarmNotificationService_;
    float updateTimer_ = kFirstRefreshSeconds;
};

class DailyEventsPanel final : public BaseCheatPanel {
public:
    /// The button that makes a minute count as a day.
    Ref<CheatDaysBtn> btnDays;
    /// The schedule's rules, the time since the cycle began, and each step with its state.
    Ref<UiText> status;

    /// The days button's handler.
    void ToggleCounter() const;
    std::string StatusReport() const;

    static void Describe(TypeTable<DailyEventsPanel>& type);

private:
    static constexpr float kRefreshSeconds = 0.5f;

    void OnStart() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void Refresh() const;

    Ref<IDailyEventsService> dailyEventsService_;
    float time_ = 0;
};

class ConsentCheatPanel final : public BaseCheatPanel {
public:
    Ref<UiText> status;
    /// Shown with a consent back end, and without one.
    Ref<SceneObject> activeView;
    Ref<SceneObject> unactiveView;

    void OnClick_Reset() const;
    void OnClick_Revoke() const;
    void OnClick_Update() const;
    void OnClick_LoadForm() const;
    void OnClick_ShowForm() const;

    static void Describe(TypeTable<ConsentCheatPanel>& type);

private:
    static constexpr float kRefreshSeconds = 1;

    void OnStart() override;
    void Refresh() const;
    void Drive(void (IConsentImplementation::*operation)()) const;

    Ref<IConsentService> consentService_;
    Ref<IConsentServiceDebug> consentServiceDebug_;
};

} // namespace wenla
