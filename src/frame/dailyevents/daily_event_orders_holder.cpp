/*
 * Keeps the cycle in memory in step with its saved record. `Init` must run first: it loads the
 * record, attaches the service, begins a cycle if there is none, and then applies the table's
 * rules. Starting a cycle and marking a step each save at once.
 */
#include "frame/dailyevents/daily_event_orders_holder.h"

#include "frame/dailyevents/daily_events_data.h"
#include "shell/save/stored_record.h"

namespace wenla {

void DailyEventOrdersHolder::Init(const DailyEventsData& table, IDailyEventsService& service) {
    if (const auto stored = ReadRecord<wenla::DailyEventOrdersData>(kSettingKey)) {
        data_ = *stored;
        if (!data_.HasBegun()) {
            Log::Warning("The saved record {} has no date and is ignored", kSettingKey);
        }
    }
    // Comes after the load, since the assignment above replaces the whole object, service
    // included, and before the correction, which needs the service to count time.
    data_.SetDailyEventsServices(service);
    if (!data_.HasBegun()) {
        StartCycle(table);
    }
    DataOrdersCorrection(table);
}

void DailyEventOrdersHolder::DataOrdersCorrection(const DailyEventsData& table) {
    // One due step is simply today's. If day 0 was taken and the player returns on day 2, the
    // steps for days 1 and 2 are both due, so a day was missed.
    const bool dayMissed = data_.GetAvailiableForDistributionRewardsOrders().size() > 1;
    if ((table.ResetIfSkippedAnyReward && dayMissed) ||
        (table.IsCircularReward && data_.AllEventsExecuted())) {
        StartCycle(table);
    }
}

void DailyEventOrdersHolder::MarkAsRecievedAndSave(DailyEventOrder& order) {
    // The flag is set through the reference, so on a copy of the order it would not reach the
    // saved data.
    order.Rewarded = true;
    Save();
}

DailyEventOrder* DailyEventOrdersHolder::GetAvailiableForDistributionEventOrNull() {
    const std::vector<DailyEventOrder*> available = data_.GetAvailiableForDistributionRewardsOrders();
    return available.empty() ? nullptr : available.front();
}

void DailyEventOrdersHolder::StartCycle(const DailyEventsData& table) {
    data_.FirstInit(table);
    Save();
}

void DailyEventOrdersHolder::Save() const {
    WriteRecord(kSettingKey, data_);
}

} // namespace wenla
