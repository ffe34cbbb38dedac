/*
 * Ties the private fields of a step to their stored names. Saved cycles hold these steps through
 * `DailyEventOrder`, so the names must stay as they are, spelling included, for older records to
 * be read.
 */
#include "frame/dailyevents/daily_event.h"

#include "engine/types/type_table.h"

namespace wenla {

void DailyEvent::Describe(TypeTable<DailyEvent>& type) {
    type.Field("_eventId", &DailyEvent::eventId_)
        .Field("_count", &DailyEvent::count_)
        .Field("_daysExpiration", &DailyEvent::daysExpiration_)
        .Field("_optionalyData", &DailyEvent::optionalyData_);
}

} // namespace wenla
