/*
 * Checks a cycle of seven daily rewards against a clock that the tests move by hand. A visit sets
 * the clock, builds a new service and asks it for the reward, while the handler's callback adds up
 * the coins. Since every visit has its own service, the cycle's progress passes from one to the
 * next through the device's settings.
 */
#include "engine/device/device.h"
#include "engine/scene/container.h"
#include "engine/types/type_table.h"
#include "frame/dailyevents/daily_events_service.h"
#include "frame/dailyevents/order_handler.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

constexpr std::string_view kKey = DailyEventOrdersHolder::kSettingKey;

class DailyEventsTest : public EngineTest {
protected:
    DailyEventsTest() {
        // Two hours ahead of UTC, so the start at 08:00 UTC is ten o'clock local time, as the
        // stored record shows with its +02:00.
        time.utcOffsetSeconds = 2 * 3600;
        SetHour(0);
        handler.SetOnDailyRewardEvent(handler, [this](const DailyEvent& step) { paid += step.Count(); });
    }

    /// Hours since ten in the morning of the first day.
    void SetHour(double hours) {
        time.utc = DateTime::ParseIso("2026-06-01T08:00:00")->AddSeconds(hours * 3600);
        Time::SetWallClock(time);
    }

    // Stands for a start of the app. Construct hands over the handler before Initialize runs, and
    // no reward is paid out until Collect.
    void Launch() {
        service = Make<DailyEventsService>();
        service->Construct(handler);
        service->Initialize();
    }

    // Clears the sum first, so the result is what this attempt paid. It relies on the handler
    // being called before TryToDistributeReward returns.
    int Collect() {
        paid = 0;
        service->TryToDistributeReward();
        return paid;
    }

    int VisitAt(double hours) {
        SetHour(hours);
        Launch();
        return Collect();
    }

    OrderHandler handler;
    Hold<DailyEventsService> service;
    int paid = 0;
};

TEST_F(DailyEventsTest, FollowsTheClock) {
    // Each visit pairs an hour with the coins expected then. In the missed day case, the second
    // reward was open from hour 24 until 48, so hour 50 pays the first one again. The new cycle
    // counts from there: hour 73 is 23 hours later and pays nothing, hour 74 pays 300.
    const struct {
        const char* name;
        std::vector<std::pair<double, int>> visits;
    } cases[] = {
        {"a day is 24 hours, not a date", {{0, 200}, {0, 0}, {23.9, 0}, {24, 300}, {47.9, 0}, {48, 400}}},
        {"due until the next one is", {{0, 200}, {47.9, 300}}},
        {"a missed day starts over from then", {{0, 200}, {50, 200}, {73, 0}, {74, 300}}},
        {"the last day is followed by the first at once",
         {{0, 200},
          {24, 300},
          {48, 400},
          {72, 500},
          {96, 600},
          {120, 700},
          {144, 1000},
          {144, 200},
          {145, 0}}},
        {"the last step waits",
         {{0, 200}, {24, 300}, {48, 400}, {72, 500}, {96, 600}, {120, 700}, {500, 1000}}},
        {"a clock set back gives nothing", {{0, 200}, {-30, 0}, {24, 300}}},
    };
    for (const auto& [name, visits] : cases) {
        // Without this a case would go on with the cycle of the one before.
        Device::Settings().Delete(kKey);
        for (const auto& [hours, coins] : visits) {
            EXPECT_EQ(VisitAt(hours), coins) << name << ", at hour " << hours;
        }
    }
}

TEST_F(DailyEventsTest, StoresTheCycleWithItsOwnAmounts) {
    VisitAt(0);
    const std::string stored = Device::Settings().GetText(kKey);
    EXPECT_TRUE(stored.starts_with(R"({"_orders":[{"Rewarded":true,"DailyEvent":{"_eventId":2,"_count":200,)"
                                   R"("_daysExpiration":0,"_optionalyData":null}},{"Rewarded":false,)"))
        << stored;
    EXPECT_TRUE(stored.ends_with(R"(],"_firstDayDateTime":"2026-06-01T10:00:00+02:00"})")) << stored;

    // Changes the second step's amount in the record. The payment of 333 shows that a running
    // cycle pays what was stored with it.
    Device::Settings().SetText(kKey, ReplaceAll(stored, "300", "333"));
    EXPECT_EQ(VisitAt(24), 333);
}

TEST_F(DailyEventsTest, AnUnreadableRecordStartsANewCycle) {
    for (const char* stored :
         {"{\"_orders\":[{", "[]", "{}", R"({"_orders":[{"Rewarded":false}],"_firstDayDateTime":"soon"})"}) {
        // Written anew for each text, because the visit before has replaced the record with a
        // valid cycle.
        Device::Settings().SetText(kKey, stored);
        EXPECT_EQ(VisitAt(0), 200) << stored;
    }
    EXPECT_EQ(log.Count("is ignored"), 4);
}

TEST_F(DailyEventsTest, TheDebugModeCountsMinutes) {
    VisitAt(0);
    service->DailyEventsData().SetDebugMode(true);
    // 75 seconds after the start. With minutes in place of days the second step is due after 60
    // seconds, so 300 is paid. Collect is used because VisitAt would build another service.
    SetHour(75.0 / 3600);
    EXPECT_EQ(Collect(), 300);
    EXPECT_EQ(service->DailyEventOrdersHolder().DailyEventOrdersData().ElapsedTime(), "1:15");
}

} // namespace
} // namespace wenla
