/// Where an animator is in its machine. For this folder only.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/poser.h"
#include "engine/animation/state_machine.h"

namespace wenla {

class Animator::Playback {
public:
    const Ref<StateMachine> machine;
    /// Of the machine's parameters.
    std::vector<float> values;
    /// The state that `Play` asked for, or -1.
    int requested = -1;

    Playback(Animator& animator, Ref<StateMachine> playedMachine);

    int StateIndex() const { return stateIndex_; }
    const StateMachine::State& State() const { return machine->StateAt(stateIndex_); }
    float NormalizedTime() const;

    void Reset();
    void Update(float seconds);

private:
    using Transition = StateMachine::Transition;

    const Transition* DueTransition() const;
    /// These are false once a hook has reset or destroyed the animator, when nothing more may be done.
    bool Enter(int state, float fadeSeconds);
    bool Tell(void (StateBehaviour::*hook)(Animator&));
    bool Show(float seconds);
    bool Survives(const std::function<void()>& call);

    Animator& animator_;
    Poser poser_;
    int stateIndex_ = 0;
    bool entered_ = false;
    /// Seconds of the state's clip.
    double played_ = 0;
    /// Events up to here have been sent.
    double eventsSentUntil_ = -1;
    float fadeSeconds_ = 0;
    float faded_ = 0;
    int resets_ = 0;
};

} // namespace wenla
