/// Notices that the player has been away for a week, and can pay a welcome-back gift when content asks.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace wenla {

class CheckDayBeforeLastPlayed final : public Component {
public:
    bool needGetReward = false;

    /// Counts every month as 31 days, and remembers today.
    void Check();
    void GiveReward();

    /// Each of these two is today's until it is stored.
    static DateTime DateLastSigin();
    static void SetDateLastSigin(DateTime date);
    static int DayLastSigin();
    static void SetDayLastSigin(int day);
    /// -1 until it is stored.
    static int MounsLastSigin();
    static void SetMounsLastSigin(int month);

    static void Describe(TypeTable<CheckDayBeforeLastPlayed>& type);
};

} // namespace wenla
