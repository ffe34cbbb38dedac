/*
 * Keeps tasks in one list and steps them in passes. Starting a routine or a timed call lists a
 * task and runs it to its first wait at once; RunDue and RunEndOfFrame later resume those whose
 * wait is over. A timed call is itself a routine, CallOnSchedule, told apart by a flag. Stopped
 * tasks stay listed until a pass has finished its walk.
 */
#include "engine/core/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/core/task.h"

#include <algorithm>

namespace wenla {

namespace {

using detail::Task;

struct Tasks {
    /// In the order they were started. Walked by index, since running one may start more.
    std::vector<std::shared_ptr<Task>> all;

    ~Tasks() {
        for (const std::shared_ptr<Task>& task : all) {
            task->Stop();
        }
    }
};

std::vector<std::shared_ptr<Task>>& AllTasks() {
    return PerRun<Tasks>().all;
}

TaskHandle StartTask(const Object& host, Routine routine, bool isTimedCall) {
    const auto task = std::make_shared<Task>();
    task->host = &host;
    task->isTimedCall = isTimedCall;
    task->Push(std::move(routine));
    // Listed before it runs, so that StopTasks finds it if the routine stops its own host's
    // routines.
    AllTasks().push_back(task);
    task->Resume();
    return TaskHandle(task);
}

void StopTasks(const Object& host, bool timedCalls) {
    std::vector<std::shared_ptr<Task>>& tasks = AllTasks();
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        if (tasks[index]->isTimedCall == timedCalls && tasks[index]->host == &host) {
            tasks[index]->Stop();
        }
    }
}

// With a delay of 1 and an interval of 0.5, started at 10, calls are due at 11, 11.5 and 12. If
// the first runs only at 12.2, the next is due at 12.2 and waits 0 seconds, which means a later
// frame.
Routine CallOnSchedule(const Object& owner, float delay, Callback<> call, float interval) {
    double due = Time::Now() + delay;
    do {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        Guard(&owner, "a timed call", call);
        // Counted from when it was due, so that the beat does not drift; missed beats are dropped.
        due = std::max(due + interval, Time::Now());
    } while (interval > 0);
}

void RunPass(bool atEndOfFrame) {
    std::vector<std::shared_ptr<Task>>& tasks = AllTasks();
    // Tasks started during the walk have already run to their first wait, so they are left for the
    // next pass.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        const std::shared_ptr<Task> task = tasks[index];
        if (task->IsOver()) {
            task->Stop();
        } else if (task->IsDue(atEndOfFrame)) {
            task->Resume();
        }
    }
    // Only after the walk, since erasing earlier would shift the indexes.
    std::erase_if(tasks, [](const std::shared_ptr<Task>& task) { return task->HasEnded(); });
}

} // namespace

TaskHandle Scheduler::Start(const Object& host, Routine routine) {
    return StartTask(host, std::move(routine), false);
}

void Scheduler::StopRoutines(const Object& host) {
    StopTasks(host, false);
}

TaskHandle Scheduler::CallAfter(const Object& owner, float seconds, Callback<> call, float interval) {
    return StartTask(owner, CallOnSchedule(owner, seconds, std::move(call), interval), true);
}

void Scheduler::CancelCalls(const Object& owner) {
    StopTasks(owner, true);
}

void Scheduler::RunDue() {
    RunPass(false);
}

void Scheduler::RunEndOfFrame() {
    RunPass(true);
}

} // namespace wenla
