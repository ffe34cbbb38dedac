/// What is saved about the game's once-a-day questions.
#pragma once

#include "engine/core/date_time.h"

namespace wenla {

class SaveRateManager {
public:
    static bool RateGameIsAlredyRated();
    static void SetRateGameIsAlredyRated(bool rated);

    /// The first reading stores today, so nobody is asked to rate on her first day.
    static DateTime RateGameLastAskDate();
    static void SetRateGameLastAskDate(DateTime day);
    /// The first reading stores yesterday.
    static DateTime ContinueStoryAskDate();
    static void SetContinueStoryAskDate(DateTime day);

    static int GameStartsCount();
    static void SetGameStartsCount(int count);
};

} // namespace wenla
