/*
 * Keeps an event's listeners in two lists, those bound in content and those added by code, and
 * calls them in that order. Listeners whose target or owner is gone are passed over when calling,
 * and code's are swept out when the next one is added.
 */
#include "engine/core/event.h"

#include "engine/core/guard.h"
#include "engine/types/type_info.h"

#include <algorithm>

namespace wenla {

void BoundCall::Run(const void* eventArgument) const {
    if (Object* object = target.Get()) {
        Guard(object, operation->name,
              [&] { operation->invoke(*object, argument ? argument.get() : eventArgument); });
    }
}

void EventBase::Remove(const Object& owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == &owner; });
}

// The lists being non-empty is not enough, since they may still hold entries whose objects are
// gone.
bool EventBase::HasListeners() const {
    return std::any_of(bound_.begin(), bound_.end(),
                       [](const BoundCall& call) { return bool(call.target); }) ||
           std::any_of(listeners_.begin(), listeners_.end(),
                       [](const Listener& listener) { return bool(listener.owner); });
}

void EventBase::AddListener(Listener listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old.owner; });
    listeners_.push_back(std::move(listener));
}

void EventBase::RemoveListener(const Object& owner, const std::string& identity) {
    const auto latest = std::find_if(listeners_.rbegin(), listeners_.rend(), [&](const Listener& listener) {
        return listener.owner == &owner && listener.identity == identity;
    });
    if (latest != listeners_.rend()) {
        // The base of a reverse iterator points one past its element, hence the step before
        // converting.
        listeners_.erase(std::next(latest).base());
    }
}

void EventBase::Dispatch(const void* firstArgument,
                         const std::function<void(const void* callback)>& call) const {
    // Copies: a listener may change this event, or destroy it.
    const std::vector<BoundCall> bound = bound_;
    // A listener removed during the dispatch is still called if its owner lives, and one added
    // waits for the next. The copies also share ownership of the callbacks, so none is freed while
    // it runs.
    const std::vector<Listener> listeners = listeners_;
    for (const BoundCall& boundCall : bound) {
        boundCall.Run(firstArgument);
    }
    for (const Listener& listener : listeners) {
        if (listener.owner) {
            Guard(listener.owner.Get(), "a listener", [&] { call(listener.callback.get()); });
        }
    }
}

} // namespace wenla
