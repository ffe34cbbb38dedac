/*
 * Raises an event for an app-open request unless paused, and lifts a pause through a delayed call
 * on the host.
 */
#include "ads/app_open_event_dispatcher.h"

#include "ads/i_ads_implementation.h"
#include "engine/types/type_table.h"
#include "frame/root/global_coroutine_player.h"

namespace wenla {

void AppOpenEventDispatcher::Describe(TypeTable<AppOpenEventDispatcher>& type) {
    type.Inject(&AppOpenEventDispatcher::Construct);
}

void AppOpenEventDispatcher::Construct(GlobalCoroutinePlayer& host) {
    host_ = host;
}

void AppOpenEventDispatcher::DispatchShowEvent(IAdsImplementation& implementation) {
    if (!paused_) {
        onRequest_.Raise(implementation);
    }
}

void AppOpenEventDispatcher::Pause(bool paused) {
    // A lift still pending must not end a newer pause: unpausing at 0 and pausing at 0.3 would
    // otherwise lift at 0.5.
    unpause_.Stop();
    if (paused) {
        paused_ = true;
    } else {
        unpause_ = host_->CallAfter(unpauseDelay_, {*this, [this] { paused_ = false; }});
    }
}

} // namespace wenla
