/// A routine in progress, with the routines that it is waiting on. Only the scheduler needs this.
#pragma once

#include "engine/core/routine.h"

#include <cstdint>

namespace wenla::detail {

struct Task {
    Ref<const Object> host;
    /// Timed calls are tasks too, but are not stopped with their owner's routines.
    bool isTimedCall = false;

    bool IsOver() const { return stopped_ || !host; }
    bool HasEnded() const { return stack_.empty(); }
    /// Frees its locals at once, unless it is running.
    void Stop();

    void Push(Routine routine);
    void WaitFor(Wait wait);
    bool IsDue(bool atEndOfFrame);
    /// Runs until the next wait or the end.
    void Resume();

    /// What ended the innermost routine, on its way to the one that awaited it.
    std::exception_ptr failure;

private:
    void Unwind();

    std::vector<Routine> stack_;
    Wait wait_;
    double deadline_ = 0;
    std::int64_t waitFrame_ = 0;
    bool waiting_ = false;
    bool running_ = false;
    bool stopped_ = false;
};

} // namespace wenla::detail
