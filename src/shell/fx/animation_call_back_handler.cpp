/*
 * Keeps a callback until CallAction is called, which raises customEvent first and the callback
 * after it.
 */
#include "shell/fx/animation_call_back_handler.h"

#include "engine/types/type_table.h"

namespace wenla {

void AnimationCallBackHandler::Describe(TypeTable<AnimationCallBackHandler>& type) {
    type.Field("customEvent", &AnimationCallBackHandler::customEvent)
        .State("actionReady", &AnimationCallBackHandler::actionReady)
        .Operation("CallAction", &AnimationCallBackHandler::CallAction);
}

void AnimationCallBackHandler::SetNextActionCallBack(std::string_view, Callback<> onResult) {
    actionReady = false;
    // A callback still waiting is dropped without being run, so only the latest one is kept.
    onAnimationExit.RemoveAll();
    onAnimationExit.Add(*this, std::move(onResult));
}

void AnimationCallBackHandler::CallAction() {
    actionReady = false;
    customEvent.Raise();
    onAnimationExit.Raise();
}

} // namespace wenla
