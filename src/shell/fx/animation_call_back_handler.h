/// Runs one armed action when a state of its object's animator ends.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <map>
#include <string>

namespace wenla {

/// The state must list `AnimationCallBackBehavior` among its behaviours.
class AnimationCallBackHandler final : public Component {
public:
    /// Actions by name, for callers that arm more than one; none does yet, so it stays empty.
    std::map<std::string, Callback<>> actionCallBacks;
    /// The armed action; callers may also add to it.
    Event<> onAnimationExit;
    /// Raised by `CallAction`.
    Event<> customEvent;
    /// Such a state has been entered since the arming.
    bool actionReady = false;

    /// Replaces the action. It fires at the end of a state that is entered from now on. `name` only tells
    /// the reader which.
    void SetNextActionCallBack(std::string_view name, Callback<> onResult);
    /// At once, whatever the state; the action stays armed.
    void CallAction();

    static void Describe(TypeTable<AnimationCallBackHandler>& type);
};

} // namespace wenla
