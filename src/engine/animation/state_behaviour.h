/// Code that runs with a state of an animator.
#pragma once

#include "engine/core/object.h"

namespace wenla {

class Animator;

/// Register a subclass with the game's types, and a state can list it under `behaviours`. One instance
/// serves every animator with that machine, so it keeps no state of its own.
class StateBehaviour : public Object {
public:
    virtual void OnEnter(Animator&) {}
    /// Each frame in the state, after its pose and events; `Animator::NormalizedTime` says how far it is.
    virtual void OnUpdate(Animator&) {}
    /// When another state follows; not when the animator is switched off.
    virtual void OnExit(Animator&) {}
};

} // namespace wenla
