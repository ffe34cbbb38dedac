#include "frame/root/engine_main_thread_dispatcher.h"

#include "engine/core/guard.h"

#include <atomic>

namespace wenla {

void EngineMainThreadDispatcher::ExecuteInMainThread(Callback<> action) {
    const std::lock_guard locked(lock_);
    queue_.push_back(std::move(action));
}

void EngineMainThreadDispatcher::Enqueue(Callback<> action) {
    // The routine is made on the main thread, since making one touches the component.
    ExecuteInMainThread([this, action = std::move(action)] { StartRoutine(RunOnce(action)); });
}

Routine EngineMainThreadDispatcher::RunOnce(Callback<> action) {
    action();
    co_await NextFrame();
}

void EngineMainThreadDispatcher::Enqueue(Routine routine) {
    const auto shared = std::make_shared<Routine>(std::move(routine));
    ExecuteInMainThread([this, shared] { StartRoutine(std::move(*shared)); });
}

Wait EngineMainThreadDispatcher::EnqueueAsync(Callback<> action) {
    const auto done = std::make_shared<std::atomic<bool>>(false);
    Enqueue(std::move(action));
    ExecuteInMainThread([done] { *done = true; });
    return Until([done] { return done->load(); });
}

// The lock is not held while an action runs, so that it can queue another.
void EngineMainThreadDispatcher::OnUpdate() {
    while (const std::optional<Callback<>> action = TakeNext()) {
        Guard(this, "a queued action", *action);
    }
}

std::optional<Callback<>> EngineMainThreadDispatcher::TakeNext() {
    const std::lock_guard locked(lock_);
    if (queue_.empty()) {
        return std::nullopt;
    }
    Callback<> next = std::move(queue_.front());
    queue_.pop_front();
    return next;
}

} // namespace wenla
