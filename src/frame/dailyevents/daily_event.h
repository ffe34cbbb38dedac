/// One step of the daily reward schedule.
#pragma once

#include "engine/core/enums.h"
#include "engine/types/describe.h"

#include <optional>
#include <string>

namespace wenla {

WENLA_ENUM(DailyEventId, None, CoinReward, DailyReward)

class DailyEvent {
public:
    DailyEvent() = default;
    DailyEvent(wenla::DailyEventId kind, int count, int day, std::optional<std::string> optionalData = {})
        : eventId_(kind), count_(count), daysExpiration_(day), optionalyData_(std::move(optionalData)) {}

    wenla::DailyEventId DailyEventId() const { return eventId_; }
    /// Coins.
    int Count() const { return count_; }
    /// The whole days after the start of a cycle at which it is due: 0 for the first step.
    int DaysExpiration() const { return daysExpiration_; }
    const std::optional<std::string>& OptionalyData() const { return optionalyData_; }

    static void Describe(TypeTable<DailyEvent>& type);

private:
    wenla::DailyEventId eventId_ = wenla::DailyEventId::None;
    int count_ = 0;
    int daysExpiration_ = 0;
    std::optional<std::string> optionalyData_;
};

} // namespace wenla
