/// The platform's side of the reminders.
#pragma once

#include "engine/core/date_time.h"

namespace wenla {

struct AlarmNotificationsSettings {
    /// No reminders at all where they need the player's permission.
    static constexpr bool DisableForAndroid33 = false;
};

class IAlarmImplementation {
public:
    virtual ~IAlarmImplementation() = default;

    /// Answers its id. `callTime` is by the local clock.
    virtual std::string AddAlarmPush(const std::string& title, const std::string& body, DateTime callTime,
                                     const std::string& data) = 0;
    /// The data of the reminder that opened the game, if one did.
    virtual std::string LastAlarmPush() const = 0;
    virtual void RemoveAllAlarmPushes() = 0;
    virtual void RemoveAlarmPush(const std::string& pushId) = 0;

    virtual bool IsAvailiableForCurrentPlatform() const = 0;
    virtual bool IsUserConfirmed() const = 0;
    virtual void TryToConfirmPushNotification() = 0;
};

/// Goes through the device's notification centre, which every host has.
class AndroidAlarmImplementation final : public IAlarmImplementation {
public:
    std::string AddAlarmPush(const std::string& title, const std::string& body, DateTime callTime,
                             const std::string& data) override;
    std::string LastAlarmPush() const override;
    void RemoveAllAlarmPushes() override;
    void RemoveAlarmPush(const std::string& pushId) override;

    bool IsAvailiableForCurrentPlatform() const override;
    bool IsUserConfirmed() const override;
    void TryToConfirmPushNotification() override;

private:
    bool channelRegistered_ = false;
};

/// For a platform without notifications.
class DummyAlarmImplementation : public IAlarmImplementation {
public:
    std::string AddAlarmPush(const std::string&, const std::string&, DateTime, const std::string&) override {
        return {};
    }
    std::string LastAlarmPush() const override { return {}; }
    void RemoveAllAlarmPushes() override {}
    void RemoveAlarmPush(const std::string&) override {}

    bool IsAvailiableForCurrentPlatform() const override { return false; }
    bool IsUserConfirmed() const override { return true; }
    void TryToConfirmPushNotification() override {}
};

/// The platform has them, but the player is never asked.
class IosAlarmImplementation final : public DummyAlarmImplementation {
public:
    bool IsAvailiableForCurrentPlatform() const override { return true; }
    bool IsUserConfirmed() const override { return false; }
};

} // namespace wenla
