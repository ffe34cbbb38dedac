/// Hands out one reward a day, along a table that starts over at its end or after a missed day.
#pragma once

#include "engine/scene/container.h"
#include "frame/dailyevents/daily_event_orders_holder.h"
#include "frame/dailyevents/daily_events_data.h"
#include "frame/dailyevents/i_daily_events_service.h"

namespace wenla {

class IOrderHandler;

class DailyEventsService final : public Object, public IDailyEventsService, public IInitializeHook {
public:
    void Construct(IOrderHandler& ordersHandler);
    void Initialize() override { holder_.Init(table_, *this); }

    /// The container has started it by the time anyone can ask.
    void Init() override {}
    void TryToDistributeReward() override;
    wenla::DailyEventsData& DailyEventsData() override { return table_; }
    wenla::DailyEventOrdersHolder& DailyEventOrdersHolder() override { return holder_; }

    static void Describe(TypeTable<DailyEventsService>& type);

private:
    wenla::DailyEventsData table_;
    wenla::DailyEventOrdersHolder holder_;
    Ref<IOrderHandler> ordersHandler_;
};

} // namespace wenla
