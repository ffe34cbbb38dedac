/*
 * Builds the schedule in code, one step for each amount in the list.
 */
#include "frame/dailyevents/daily_events_data.h"

#include "engine/core/lists.h"

namespace wenla {

namespace {

constexpr int kCoinsByDay[] = {200, 300, 400, 500, 600, 700, 1000};

} // namespace

DailyEventsData::DailyEventsData() {
    for (const int coins : kCoinsByDay) {
        // The count is taken before the step is added, so 200 coins fall on day 0 and 1000 on day
        // 6.
        dailyRewardList_.emplace_back(DailyEventId::DailyReward, coins, Count(dailyRewardList_));
    }
}

} // namespace wenla
