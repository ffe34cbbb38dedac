#include "frame/dailyevents/order_handler.h"

#include "engine/core/log.h"

namespace wenla {

void OrderHandler::Handle(const DailyEvent& dailyEvent) {
    Log::Info("DailyEvents = {}", dailyEvent.DailyEventId());
    if (dailyEvent.DailyEventId() != DailyEventId::DailyReward) {
        return;
    }
    Log::Info("Daly {} {} {}", dailyEvent.Count(), dailyEvent.DailyEventId(), dailyEvent.DaysExpiration());
    onDailyRewardEvent.Raise(dailyEvent);
}

} // namespace wenla
