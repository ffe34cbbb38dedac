/*
 * Lets an ad script pass network callbacks to the main thread and run delayed work as routines on
 * a host component. The host and the executor must be set before the methods that use them are
 * called.
 */
#include "ads/scripts/base_ad_script.h"

#include "engine/scene/component.h"
#include "frame/root/i_main_thread_executor.h"

namespace wenla {

void BaseAdScript::CallInMainThread(Callback<> action) const {
    // Only a weak pointer is captured, and it is tested when the queued action runs, not when it
    // is queued.
    executor_->ExecuteInMainThread([lifetime = std::weak_ptr(lifetime_), action = std::move(action)] {
        if (!lifetime.expired()) {
            action();
        }
    });
}

void BaseAdScript::SetCoroutinePlayer(Component& host) {
    host_ = host;
}

void BaseAdScript::SetMaintThreadExecutor(IMainThreadExecutor& executor) {
    executor_ = executor;
}

TaskHandle BaseAdScript::StartCoroutine(Routine routine) const {
    return host_->StartRoutine(std::move(routine));
}

TaskHandle BaseAdScript::Wait(float seconds, Callback<> action) const {
    return StartCoroutine(CorWait(seconds, std::move(action)));
}

Routine BaseAdScript::CorWait(float seconds, Callback<> action) const {
    co_await RealSeconds(seconds);
    action();
}

} // namespace wenla
