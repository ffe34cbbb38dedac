#include "frame/dailyevents/daily_events_service.h"

#include "engine/types/type_table.h"
#include "frame/dailyevents/order_handler.h"

namespace wenla {

void DailyEventsService::Describe(TypeTable<DailyEventsService>& type) {
    type.Inject(&DailyEventsService::Construct);
}

void DailyEventsService::Construct(IOrderHandler& ordersHandler) {
    ordersHandler_ = ordersHandler;
}

void DailyEventsService::TryToDistributeReward() {
    holder_.DataOrdersCorrection(table_);
    DailyEventOrder* order = holder_.GetAvailiableForDistributionEventOrNull();
    if (!order) {
        return;
    }
    holder_.MarkAsRecievedAndSave(*order);
    // A copy, since a listener that asks again may begin a new cycle.
    ordersHandler_->Handle(DailyEvent(order->DailyEvent));
}

} // namespace wenla
