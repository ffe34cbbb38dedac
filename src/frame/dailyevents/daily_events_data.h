/// The table of daily rewards and the rules that it goes by.
#pragma once

#include "frame/dailyevents/daily_event.h"

#include <vector>

namespace wenla {

class DailyEventsData {
public:
    /// The coins for rating the game.
    static constexpr int RateReward = 200;
    static constexpr bool IsCircularReward = true;
    static constexpr bool ResetIfSkippedAnyReward = true;

    DailyEventsData();

    const std::vector<DailyEvent>& DailyRewardList() const { return dailyRewardList_; }
    /// For developers: a day of the schedule lasts a minute. Not stored.
    bool DebugMinuteModeActivated() const { return debugMinuteMode_; }
    void SetDebugMode(bool state) { debugMinuteMode_ = state; }

private:
    std::vector<DailyEvent> dailyRewardList_;
    bool debugMinuteMode_ = false;
};

} // namespace wenla
