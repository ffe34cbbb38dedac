/// Runs routines and timed calls. Components reach it through their own members.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace wenla {

class Scheduler {
public:
    /// Runs `routine` to its first wait. It ends with `host`.
    static TaskHandle Start(const Object& host, Routine routine);
    static void StopRoutines(const Object& host);

    /// In game time, on a later frame; then every `interval` seconds if that is above 0. Ends with `owner`.
    static TaskHandle CallAfter(const Object& owner, float seconds, Callback<> call, float interval = 0);
    static void CancelCalls(const Object& owner);

    // For the engine's frame.
    static void RunDue();
    static void RunEndOfFrame();
};

} // namespace wenla
