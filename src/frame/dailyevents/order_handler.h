/// The receivers of the daily schedule's steps.
#pragma once

#include "engine/core/event.h"
#include "frame/dailyevents/daily_event.h"

namespace wenla {

class IOrderHandler {
public:
    virtual ~IOrderHandler() = default;
    virtual void Handle(const DailyEvent& dailyEvent) = 0;
};

/// Passes daily rewards on to whoever shows them.
class OrderHandler final : public Object, public IOrderHandler {
public:
    Event<const DailyEvent&> onDailyRewardEvent;

    void Handle(const DailyEvent& dailyEvent) override;

    template <class Owner, class Function>
    void SetOnDailyRewardEvent(Owner& owner, Function handler) {
        onDailyRewardEvent.Add(owner, std::move(handler));
    }
    void DropOnDailyRewardEvent(const Object& owner) { onDailyRewardEvent.Remove(owner); }

private:
    /// How often the player has been asked to allow notifications; kept for the reminder of them.
    static int PushRequestCounter();
};

/// For a game without daily rewards.
class DummyOrderHandler final : public Object, public IOrderHandler {
public:
    void Handle(const DailyEvent&) override {}
};

} // namespace wenla
