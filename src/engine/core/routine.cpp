/*
 * Runs coroutines as tasks that can pause between frames. A co_await goes through await_transform,
 * which records a wait on the task or pushes an inner routine onto its stack. Resume keeps
 * resuming the top of that stack until a wait is recorded or nothing is left, and IsDue tells when
 * the wait is over. An exception passes through the task's failure to the awaiting routine.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/task.h"

namespace wenla {

namespace {

/// So that 0.2 s is twelve frames of 1/60 s, however the sums were rounded.
constexpr double kTimeTolerance = 1e-6;

} // namespace

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool TaskHandle::IsRunning() const {
    const std::shared_ptr<detail::Task> task = task_.lock();
    return task && !task->IsOver();
}

void TaskHandle::Stop() const {
    if (const std::shared_ptr<detail::Task> task = task_.lock()) {
        task->Stop();
    }
}

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

void Routine::Promise::unhandled_exception() {
    task_->failure = std::current_exception();
}

Routine::Promise::Pause Routine::Promise::await_transform(Wait wait) {
    // The condition of a stopped task is not called; the routine suspends instead, and Resume
    // unwinds it.
    const bool over = wait.kind == Wait::Kind::Condition && !task_->IsOver() && wait.condition();
    if (!over) {
        task_->WaitFor(std::move(wait));
    }
    return {over, this};
}

Routine::Promise::Pause Routine::Promise::await_transform(Routine inner) {
    task_->Push(std::move(inner));
    return {false, this};
}

Routine::Promise::Pause Routine::Promise::await_transform(const TaskHandle& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

void Routine::Promise::RethrowFailure() {
    if (task_->failure) {
        // Cleared as it is thrown, so a routine that catches it does not meet it again at its next
        // co_await.
        std::rethrow_exception(std::exchange(task_->failure, nullptr));
    }
}

namespace detail {

void Task::Stop() {
    stopped_ = true;
    // A frame must not be destroyed under its own running code, so Resume and IsDue call this
    // again afterwards.
    if (!running_) {
        Unwind();
    }
}

void Task::Unwind() {
    // The condition may refer to locals as well, so it goes before the frames.
    wait_ = {};
    // Innermost first: it may refer to the locals of the routine that awaits it.
    while (!stack_.empty()) {
        // Taken off the stack before it is destroyed, so a local's destructor that calls Stop does
        // not find the same frame again.
        const Routine innermost = std::move(stack_.back());
        stack_.pop_back();
    }
}

void Task::Push(Routine routine) {
    routine.frame_.promise().task_ = this;
    stack_.push_back(std::move(routine));
}

void Task::WaitFor(Wait wait) {
    deadline_ = (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now()) + wait.seconds;
    // Lets IsDue refuse the frame in which the wait began, however short the wait.
    waitFrame_ = Time::FrameCount();
    wait_ = std::move(wait);
    waiting_ = true;
}

bool Task::IsDue(bool atEndOfFrame) {
    if (atEndOfFrame || wait_.kind == Wait::Kind::EndOfFrame) {
        return atEndOfFrame && wait_.kind == Wait::Kind::EndOfFrame;
    }
    if (Time::FrameCount() == waitFrame_) {
        return false;
    }
    if (wait_.kind != Wait::Kind::Condition) {
        return (wait_.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now()) + kTimeTolerance >=
               deadline_;
    }
    bool holds = false;
    // A condition that stops its own task now only sets the flag; unwinding would destroy the
    // function during its call.
    running_ = true;
    const bool succeeded = Guard(host.Get(), "a routine's condition", [&] { holds = wait_.condition(); });
    running_ = false;
    if (!succeeded || IsOver()) {
        Stop();
        return false;
    }
    return holds;
}

void Task::Resume() {
    waiting_ = false;
    running_ = true;
    const bool succeeded = Guard(host.Get(), isTimedCall ? "a timed call" : "a routine", [&] {
        // A failure keeps the loop going even when the task is over, so that the awaiting routine
        // still receives it.
        while (!stack_.empty() && !waiting_ && (failure || !IsOver())) {
            // A copy of the handle, since an inner routine pushed during resume may reallocate the
            // stack.
            Routine::Frame frame = stack_.back().frame_;
            frame.resume();
            if (frame.done()) {
                stack_.pop_back();
            }
        }
        if (failure) {
            std::rethrow_exception(std::exchange(failure, nullptr));
        }
    });
    running_ = false;
    if (!succeeded || stack_.empty() || IsOver()) {
        Stop();
    }
}

} // namespace detail

} // namespace wenla
