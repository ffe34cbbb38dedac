/*
 * Keeps the rating flag, two dates and a count of starts in the device settings. Dates are stored
 * as text through `WriteDate` and `ReadDate`, so a date getter may also write.
 */
#include "shell/rate/save_rate_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "shell/save/stored_flag.h"

namespace wenla {

namespace {

// Saved values are found by these exact strings, spelling included; a changed key would lose them.
constexpr std::string_view kRatedKey = "RateGameIsAlredyRated";
constexpr std::string_view kRateAskKey = "RateGameLastAskDate";
constexpr std::string_view kContinueAskKey = "ContinueStoryAskDate";
constexpr std::string_view kStartsKey = "GameWasStartedCount";

DateTime Today() {
    return Time::WallClock().Date();
}

void WriteDate(std::string_view key, DateTime day) {
    Device::Settings().SetText(key, day.ToGeneralText());
}

/// Stores `initial` when there is no date, or none that can be read.
DateTime ReadDate(std::string_view key, DateTime initial) {
    if (Device::Settings().Has(key)) {
        const std::string text = Device::Settings().GetText(key);
        // Blank text counts as today and is left as it is; only text that fails to parse gets the
        // warning.
        if (const std::optional<DateTime> day = Trim(text).empty() ? Today() : DateTime::ParseGeneral(text)) {
            return *day;
        }
        Log::Warning("The saved date {} is malformed and is ignored", key);
    }
    // Fixes the default on the day of the first reading. Otherwise the rating date would equal
    // today on each new day, and the question would not be put.
    WriteDate(key, initial);
    return initial;
}

} // namespace

bool SaveRateManager::RateGameIsAlredyRated() {
    return ReadFlag(kRatedKey);
}

void SaveRateManager::SetRateGameIsAlredyRated(bool rated) {
    WriteFlag(kRatedKey, rated);
}

DateTime SaveRateManager::RateGameLastAskDate() {
    return ReadDate(kRateAskKey, Today());
}

void SaveRateManager::SetRateGameLastAskDate(DateTime day) {
    WriteDate(kRateAskKey, day);
}

DateTime SaveRateManager::ContinueStoryAskDate() {
    // Differs from today at once, unlike the rating date.
    return ReadDate(kContinueAskKey, Today().AddDays(-1));
}

void SaveRateManager::SetContinueStoryAskDate(DateTime day) {
    WriteDate(kContinueAskKey, day);
}

int SaveRateManager::GameStartsCount() {
    return Device::Settings().GetInt(kStartsKey);
}

void SaveRateManager::SetGameStartsCount(int count) {
    Device::Settings().SetInt(kStartsKey, count);
}

} // namespace wenla
