/// Loads, corrects and saves the progress through the daily rewards.
#pragma once

#include "frame/dailyevents/daily_event_orders_data.h"

namespace wenla {

/// The record is read once a run; after that, the one in memory is the truth.
class DailyEventOrdersHolder {
public:
    static constexpr std::string_view kSettingKey = "DailyReward.Orders.Data";

    void Init(const DailyEventsData& table, IDailyEventsService& service);
    /// Starts over when a day was missed, or when every step has been handed out.
    void DataOrdersCorrection(const DailyEventsData& table);
    /// `order` is one of this holder's.
    void MarkAsRecievedAndSave(DailyEventOrder& order);

    bool IsAnyRewardAvailiableForDistribute() { return GetAvailiableForDistributionEventOrNull() != nullptr; }
    DailyEventOrder* GetAvailiableForDistributionEventOrNull();
    wenla::DailyEventOrdersData& DailyEventOrdersData() { return data_; }

private:
    void StartCycle(const DailyEventsData& table);
    void Save() const;

    wenla::DailyEventOrdersData data_;
};

} // namespace wenla
