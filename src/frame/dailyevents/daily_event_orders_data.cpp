/*
 * Measures how far a reward cycle has come and finds the steps that are due. `FirstInit` stamps
 * the start and copies the table; from then on everything is worked out from that stamp and the
 * wall clock at the moment of asking. The service is not part of the stored record, so it has to
 * be set again after each load. It decides whether the schedule counts days or minutes.
 */
#include "frame/dailyevents/daily_event_orders_data.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "engine/types/type_table.h"
#include "frame/dailyevents/daily_events_data.h"
#include "frame/dailyevents/i_daily_events_service.h"

#include <algorithm>

namespace wenla {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

// Splits seconds into parts: 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds. Division rounds
// towards zero, so a negative total gives parts that are negative or 0: -3600 is 0 days and -1
// hour.
struct Duration {
    explicit Duration(std::int64_t total)
        : days(static_cast<int>(total / DateTime::kSecondsPerDay)),
          hours(static_cast<int>(total % DateTime::kSecondsPerDay / kSecondsPerMinute / kMinutesPerHour)),
          minutes(static_cast<int>(total / kSecondsPerMinute % kMinutesPerHour)),
          seconds(static_cast<int>(total % kSecondsPerMinute)) {}

    int days;
    int hours;
    int minutes;
    int seconds;
};

/// "+02:00".
std::string LocalOffsetText() {
    const double seconds = Time::WallClock().SecondsSince(Time::WallClockUtc());
    // The two clocks are read one after the other, so the difference can be a hair off. Rounding
    // turns 119.9999 minutes into 120, where cutting off would give "+01:59".
    const int minutes = RoundToInt(static_cast<float>(seconds / kSecondsPerMinute));
    // The sign is written by itself and the parts come from the absolute value: -210 minutes gives
    // "-03:30".
    return Format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', Abs(minutes) / kMinutesPerHour,
                  Abs(minutes) % kMinutesPerHour);
}

} // namespace

void DailyEventOrder::Describe(TypeTable<DailyEventOrder>& type) {
    type.Field("Rewarded", &DailyEventOrder::Rewarded).Field("DailyEvent", &DailyEventOrder::DailyEvent);
}

void DailyEventOrdersData::Describe(TypeTable<DailyEventOrdersData>& type) {
    // The date is stored as text through a getter and a setter, while the orders are stored as
    // they are.
    type.Field("_orders", &DailyEventOrdersData::orders_)
        .Property("_firstDayDateTime", &DailyEventOrdersData::FirstDayText,
                  &DailyEventOrdersData::SetFirstDayText);
}

void DailyEventOrdersData::FirstInit(const DailyEventsData& table) {
    firstDayDateTime_ = Time::WallClock();
    // Destroys the old orders, so pointers from `GetAvailiableForDistributionRewardsOrders` must
    // not be used after this. The service set earlier is kept.
    orders_.clear();
    for (const DailyEvent& step : table.DailyRewardList()) {
        orders_.push_back({false, step});
    }
}

void DailyEventOrdersData::SetDailyEventsServices(IDailyEventsService& service) {
    dailyEventsService_ = service;
}

std::vector<DailyEventOrder*> DailyEventOrdersData::GetAvailiableForDistributionRewardsOrders() {
    const int elapsedDays = ElapsedDays();
    std::vector<DailyEventOrder*> available;
    for (DailyEventOrder& order : orders_) {
        // A step for day 0 is due at once. With nothing handed out and 2 days gone, the steps for
        // days 0, 1 and 2 are all listed.
        if (!order.Rewarded && order.DailyEvent.DaysExpiration() <= elapsedDays) {
            available.push_back(&order);
        }
    }
    return available;
}

bool DailyEventOrdersData::AllEventsExecuted() const {
    // Also true for an empty list of orders.
    return std::all_of(orders_.begin(), orders_.end(),
                       [](const DailyEventOrder& order) { return order.Rewarded; });
}

int DailyEventOrdersData::ElapsedDays() const {
    const Duration elapsed(ElapsedSeconds());
    return CountsMinutes() ? elapsed.minutes : elapsed.days;
}

std::string DailyEventOrdersData::ElapsedTime() const {
    // The names are bound by position, so they must follow the order of the fields in `Duration`.
    // The parts are not padded: "1 2:3:4".
    const auto [days, hours, minutes, seconds] = Duration(ElapsedSeconds());
    return CountsMinutes() ? Format("{0}:{1}", minutes, seconds)
                           : Format("{0} {1}:{2}:{3}", days, hours, minutes, seconds);
}

std::int64_t DailyEventOrdersData::ElapsedSeconds() const {
    // Without a start no time has passed, so a step for day 0 would already count as due.
    return firstDayDateTime_ ? static_cast<std::int64_t>(Time::WallClock().SecondsSince(*firstDayDateTime_))
                             : 0;
}

bool DailyEventOrdersData::CountsMinutes() const {
    // Until a service is set, the schedule counts in days.
    return dailyEventsService_ && dailyEventsService_->DailyEventsData().DebugMinuteModeActivated();
}

std::string DailyEventOrdersData::FirstDayText() const {
    return firstDayDateTime_ ? firstDayDateTime_->ToText() + LocalOffsetText() : std::string();
}

} // namespace wenla
