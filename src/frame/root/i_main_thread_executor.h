/// Brings the callbacks of outside kits onto the game's thread.
#pragma once

#include "engine/core/callback.h"

namespace wenla {

class IMainThreadExecutor {
public:
    virtual ~IMainThreadExecutor() = default;

    /// From any thread. Actions run at the executor's next update, in the order they were queued. Handles
    /// are not thread-safe, so another thread passes an action without an owner.
    virtual void ExecuteInMainThread(Callback<> action) = 0;
};

} // namespace wenla
