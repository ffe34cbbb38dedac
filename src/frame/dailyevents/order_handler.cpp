/*
 * Logs each step it is given and raises the event for daily rewards alone.
 */
#include "frame/dailyevents/order_handler.h"

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace wenla {

namespace {

constexpr std::string_view kPushRequestCountKey = "Alarm.Pushes.RequestCount";

} // namespace

void OrderHandler::Handle(const DailyEvent& dailyEvent) {
    Log::Info("DailyEvents = {}", dailyEvent.DailyEventId());
    // A `CoinReward` or `None` step ends here, without reaching a listener.
    if (dailyEvent.DailyEventId() != DailyEventId::DailyReward) {
        return;
    }
    Log::Info("Daly {} {} {}", dailyEvent.Count(), dailyEvent.DailyEventId(), dailyEvent.DaysExpiration());
    // The service passes a temporary copy, so a listener that needs the step after this call must
    // copy it.
    onDailyRewardEvent.Raise(dailyEvent);
}

int OrderHandler::PushRequestCounter() {
    return Device::Settings().GetInt(kPushRequestCountKey);
}

} // namespace wenla
