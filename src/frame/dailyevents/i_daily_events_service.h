/// The daily reward schedule, as the rest of the game sees it.
#pragma once

namespace wenla {

class DailyEventOrdersHolder;
class DailyEventsData;

class IDailyEventsService {
public:
    virtual ~IDailyEventsService() = default;

    virtual void Init() = 0;
    /// Gives the step that is due, if any, to the order handler, inside this call.
    virtual void TryToDistributeReward() = 0;
    virtual wenla::DailyEventsData& DailyEventsData() = 0;
    virtual wenla::DailyEventOrdersHolder& DailyEventOrdersHolder() = 0;
};

} // namespace wenla
