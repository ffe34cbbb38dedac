/// The queue of actions that other threads leave for the game's.
#pragma once

#include "engine/scene/component.h"
#include "frame/root/i_main_thread_executor.h"

#include <deque>
#include <mutex>

namespace wenla {

class EngineMainThreadDispatcher final : public Component, public IMainThreadExecutor {
public:
    void ExecuteInMainThread(Callback<> action) override;

    /// Runs it inside a routine on this component, which then waits a frame.
    void Enqueue(Callback<> action);
    /// Starts it on this component.
    void Enqueue(Routine routine);
    /// The wait is over once the action has run, or failed.
    Wait EnqueueAsync(Callback<> action);

private:
    void OnUpdate() override;
    std::optional<Callback<>> TakeNext();
    static Routine RunOnce(Callback<> action);

    std::mutex lock_;
    std::deque<Callback<>> queue_;
};

} // namespace wenla
