/// What an animator's state can list under `behaviours`.
#pragma once

#include "engine/animation/state_behaviour.h"

#include <string_view>

namespace wenla {

/// Fires the `AnimationCallBackHandler` on the animator's object once, when the state has played or is left.
class AnimationCallBackBehavior final : public StateBehaviour {
public:
    void OnEnter(Animator& animator) override;
    void OnUpdate(Animator& animator) override;
    void OnExit(Animator& animator) override;

private:
    static void Fire(const Animator& animator, std::string_view logLine);
};

/// Disables the animator when the state is left.
class DisableAnimatorBehaviour final : public StateBehaviour {
public:
    void OnExit(Animator& animator) override;
};

/// Deactivates the animator's object when the state is left.
class HideObjectAnimationBehavior final : public StateBehaviour {
public:
    void OnExit(Animator& animator) override;
};

} // namespace wenla
