/*
 * Reacts to an animator's states. Entering one readies the handler on the same object; reaching
 * its end or leaving it fires the handler through one shared method, and the ready flag lets only
 * the first of these through.
 */
#include "shell/fx/state_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "shell/fx/animation_call_back_handler.h"

namespace wenla {

namespace {

// A state of 2 s reaches this share at 1.98 s.
constexpr float kPlayedShare = 0.99f;

} // namespace

void AnimationCallBackBehavior::OnEnter(Animator& animator) {
    if (const Ref<AnimationCallBackHandler> handler = animator.Get<AnimationCallBackHandler>()) {
        handler->actionReady = true;
    }
}

void AnimationCallBackBehavior::OnUpdate(Animator& animator) {
    if (animator.NormalizedTime() >= kPlayedShare) {
        Fire(animator, "CallingAction: ");
    }
}

void AnimationCallBackBehavior::OnExit(Animator& animator) {
    Fire(animator, "CallingAction");
}

void AnimationCallBackBehavior::Fire(const Animator& animator, std::string_view logLine) {
    const Ref<AnimationCallBackHandler> handler = animator.Get<AnimationCallBackHandler>();
    // Updates past the threshold and the later exit all come here, and stop once the flag is
    // cleared.
    if (!handler || !handler->actionReady) {
        return;
    }
    // A listener may destroy the handler, hence the second test after the raise.
    handler->onAnimationExit.Raise();
    Log::Info(logLine);
    // After the action, so one that arms the handler again loses that arming.
    if (handler) {
        handler->onAnimationExit.RemoveAll();
        handler->actionReady = false;
    }
}

void DisableAnimatorBehaviour::OnExit(Animator& animator) {
    animator.SetEnabled(false);
}

void HideObjectAnimationBehavior::OnExit(Animator& animator) {
    animator.Owner().SetActive(false);
}

} // namespace wenla
