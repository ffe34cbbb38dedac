/*
 * Compares today's day and month with the pair saved by the previous check, and raises a flag when
 * the gap comes to a week or more. Check reads the saved pair first and then overwrites it with
 * today's, so the next call measures from this one. Paying is a separate step that content has to
 * call. The full saved date has its own accessors and takes no part in the decision.
 */
#include "shell/boot/check_day_before_last_played.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "shell/coins/gold_counter.h"
#include "shell/coins/gold_gainer.h"

namespace wenla {

namespace {

// Saved values are found under these exact spellings; changing one loses sight of what is already
// stored.
constexpr std::string_view kDateKey = "DateLastSigin";
constexpr std::string_view kDayKey = "DayLastSigin";
constexpr std::string_view kMonthKey = "MounsLastSigin";
constexpr int kDaysInMonth = 31;
constexpr int kDaysAwayForGift = 7;
constexpr int kGiftCoins = 1000;

} // namespace

void CheckDayBeforeLastPlayed::Describe(TypeTable<CheckDayBeforeLastPlayed>& type) {
    type.Field("needGetReward", &CheckDayBeforeLastPlayed::needGetReward)
        .Operation("Check", &CheckDayBeforeLastPlayed::Check)
        .Operation("GiveReward", &CheckDayBeforeLastPlayed::GiveReward);
}

void CheckDayBeforeLastPlayed::Check() {
    const DateTime::Fields today = Time::WallClock().Split();
    const int days = today.day - DayLastSigin();
    // From day 30 to day 6 of the next month gives 6 - 30 + 31 = 7, which just earns the gift.
    const int gap = MounsLastSigin() == today.month ? Abs(days) : days + kDaysInMonth;
    if (gap >= kDaysAwayForGift) {
        needGetReward = true;
    }
    // Stored after the comparison, since storing first would make the gap 0 every time.
    SetDayLastSigin(today.day);
    SetMounsLastSigin(today.month);
}

// Neither reads nor clears needGetReward, so the caller decides whether to pay.
void CheckDayBeforeLastPlayed::GiveReward() {
    Log::Info("GiveMoney");
    if (GoldGainer::Instance) {
        GoldGainer::Instance->GainGold(kGiftCoins);
    }
    GoldCounter::Inst().AddCoins(kGiftCoins);
}

DateTime CheckDayBeforeLastPlayed::DateLastSigin() {
    const std::string text = Device::Settings().GetText(kDateKey);
    const std::optional<DateTime> date = DateTime::ParseGeneral(text);
    // Blank text just means that nothing is stored; other text that fails to parse is logged. Both
    // fall back to today.
    if (!date && !Trim(text).empty()) {
        Log::Warning("The saved date {} is malformed and is ignored", kDateKey);
    }
    return date.value_or(Time::WallClock().Date());
}

void CheckDayBeforeLastPlayed::SetDateLastSigin(DateTime date) {
    Device::Settings().SetText(kDateKey, date.ToGeneralText());
}

int CheckDayBeforeLastPlayed::DayLastSigin() {
    return Device::Settings().GetInt(kDayKey, Time::WallClock().Split().day);
}

void CheckDayBeforeLastPlayed::SetDayLastSigin(int day) {
    Device::Settings().SetInt(kDayKey, day);
}

int CheckDayBeforeLastPlayed::MounsLastSigin() {
    return Device::Settings().GetInt(kMonthKey, -1);
}

void CheckDayBeforeLastPlayed::SetMounsLastSigin(int month) {
    Device::Settings().SetInt(kMonthKey, month);
}

} // namespace wenla
