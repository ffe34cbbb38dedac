/// The stored progress through one cycle of the daily rewards.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "frame/dailyevents/daily_event.h"

#include <vector>

namespace wenla {

class DailyEventsData;
class IDailyEventsService;

/// It has its own copy of the step, so a cycle keeps the amounts that it began with.
struct DailyEventOrder {
    bool Rewarded = false;
    wenla::DailyEvent DailyEvent;

    static void Describe(TypeTable<DailyEventOrder>& type);
};

/// Its days are periods of 24 hours from the moment the cycle began, not calendar days.
class DailyEventOrdersData {
public:
    /// Begins a cycle now.
    void FirstInit(const DailyEventsData& table);
    void SetDailyEventsServices(IDailyEventsService& service);
    /// False for a stored record without a readable date.
    bool HasBegun() const { return firstDayDateTime_.has_value(); }

    const std::vector<DailyEventOrder>& GetAllOrders() const { return orders_; }
    /// Due and not handed out yet, in the table's order. The pointers last until the next cycle.
    std::vector<DailyEventOrder*> GetAvailiableForDistributionRewardsOrders();
    bool AllEventsExecuted() const;
    /// Negative when the clock was set back by a day or more.
    int ElapsedDays() const;
    std::string ElapsedTime() const;

    static void Describe(TypeTable<DailyEventOrdersData>& type);

private:
    std::int64_t ElapsedSeconds() const;
    bool CountsMinutes() const;
    std::string FirstDayText() const;
    void SetFirstDayText(std::string text) { firstDayDateTime_ = DateTime::ParseIso(text); }

    std::vector<DailyEventOrder> orders_;
    std::optional<DateTime> firstDayDateTime_;
    Ref<IDailyEventsService> dailyEventsService_;
};

} // namespace wenla
