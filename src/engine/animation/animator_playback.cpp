/*
 * Moves an animator through its machine one update at a time. An update first enters the state
 * that was asked for, or the first state, then takes at most one due transition, poses the object,
 * sends the clip's events and tells the state's behaviours. Last, it may follow the state's
 * `next`. Hooks, field writes and events can all run code that resets or destroys the animator, so
 * each such call goes through `Survives`, and a false result travels up and ends the update.
 */
#include "engine/animation/animator_playback.h"

#include "engine/core/guard.h"

#include <algorithm>

namespace wenla {
namespace {

/// So that sixty frames of a sixtieth reach the end of a one-second clip, however the sum rounds.
constexpr double kRounding = 1e-5;

} // namespace

Animator::Playback::Playback(Animator& animator, Ref<StateMachine> playedMachine)
    : machine(std::move(playedMachine)), animator_(animator) {
    poser_.keepPose = machine->keepPose;
    Reset();
}

// Counting the reset is what lets a `Survives` further up the stack see that its update is over.
// Without it, that update would go on with the state that was just cleared.
void Animator::Playback::Reset() {
    values.clear();
    for (const StateMachine::Parameter& parameter : machine->Parameters()) {
        values.push_back(parameter.initial);
    }
    requested = -1;
    stateIndex_ = 0;
    entered_ = false;
    played_ = 0;
    ++resets_;
}

// A state of no length counts as finished once it is entered, so transitions that wait for its end
// can still be taken.
float Animator::Playback::NormalizedTime() const {
    const float seconds = State().Seconds();
    return seconds > 0 ? static_cast<float>((played_ + kRounding) / seconds) : entered_ ? 1 : 0;
}

void Animator::Playback::Update(float seconds) {
    if (requested >= 0) {
        if (!Enter(std::exchange(requested, -1), 0)) {
            return;
        }
    } else if (!entered_) {
        if (!Enter(0, 0)) {
            return;
        }
        // `Enter` has just set both of these, so this must follow it. With `startAt` 2, events
        // before 2 seconds are skipped, and one at exactly 2 is still sent.
        eventsSentUntil_ = (played_ = animator_.startAt) - kRounding;
    }

    if (const Transition* transition = DueTransition()) {
        // Triggers are used up before `Enter`, so one that an exit or enter hook sets again stays
        // set for a later transition. Only those of the transition taken are cleared.
        for (const StateMachine::Condition& condition : transition->conditions) {
            if (machine->Parameters()[condition.parameter].isTrigger) {
                values[condition.parameter] = 0;
            }
        }
        if (!Enter(transition->target, transition->fadeSeconds)) {
            return;
        }
    }

    if (!Show(seconds) || !Tell(&StateBehaviour::OnUpdate)) {
        return;
    }
    const std::optional<Transition>& next = State().next;
    // `next` waits for at least one full pass, whatever its `after`: 0.5 acts as 1, and 2.5 means
    // two and a half passes. A state requested during this update goes first.
    if (next && requested < 0 && NormalizedTime() >= Max(next->after, 1.f)) {
        Enter(next->target, next->fadeSeconds);
    }
}

// The first due transition wins, with those from any state ahead of the state's own. One without
// conditions is due as soon as its `after` is reached.
const StateMachine::Transition* Animator::Playback::DueTransition() const {
    const auto isDue = [&](const Transition& transition) {
        return NormalizedTime() >= transition.after &&
               std::all_of(transition.conditions.begin(), transition.conditions.end(),
                           [&](const auto& condition) { return condition.Holds(values); });
    };
    // A trigger may restart the current state, because taking the transition clears it.
    const auto isTriggered = [&](const Transition& transition) {
        return std::any_of(
            transition.conditions.begin(), transition.conditions.end(),
            [&](const auto& condition) { return machine->Parameters()[condition.parameter].isTrigger; });
    };
    for (const Transition& transition : machine->AnyStateTransitions()) {
        // A condition that lasts would otherwise restart its own state every frame.
        if (isDue(transition) && (transition.target != stateIndex_ || isTriggered(transition))) {
            return &transition;
        }
    }
    for (const Transition& transition : State().transitions) {
        if (isDue(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

// Exit hooks run while `stateIndex_` still names the old state. The first entry has none to run.
// Starting `eventsSentUntil_` at -1 lets an event at time 0 be sent.
bool Animator::Playback::Enter(int state, float fadeSeconds) {
    if (entered_ && !Tell(&StateBehaviour::OnExit)) {
        return false;
    }
    stateIndex_ = state;
    entered_ = true;
    played_ = 0;
    eventsSentUntil_ = -1;
    fadeSeconds_ = fadeSeconds;
    faded_ = 0;
    poser_.BeginChange();
    // An exit hook that disables the animator leaves the last pose showing.
    return Tell(&StateBehaviour::OnEnter) && animator_.IsRunning();
}

bool Animator::Playback::Show(float seconds) {
    const StateMachine::State& state = State();
    // A scrubbed state takes its place from the parameter: 0.25 of a 2-second state is 0.5
    // seconds. When that moves back, no events are sent, but those passed again on the way forward
    // are.
    played_ = state.scrubParameter >= 0 ? Clamp01(values[state.scrubParameter]) * state.Seconds()
                                        : played_ + Max(seconds * animator_.speed, 0.f) * state.speed;
    // The fade ignores both speeds, so it ends even while the animator's speed is 0.
    faded_ += seconds;

    const std::vector<float> weights = state.Weights(values);
    std::vector<Poser::Part> parts;
    for (size_t index = 0; index < weights.size(); ++index) {
        if (const Ref<MotionClip>& clip = state.poses[index].clip; weights[index] > 0) {
            parts.push_back({clip, clip->TimeAfter(played_), weights[index]});
        }
    }
    const float share = faded_ < fadeSeconds_ ? Eased(Ease::InOutSine, faded_ / fadeSeconds_) : 1;
    if (!Survives([&] { poser_.Apply(animator_.Owner(), parts, share); })) {
        return false;
    }

    // Of a blend, only the clip that shows most makes its calls.
    const auto strongest = std::max_element(parts.begin(), parts.end(),
                                            [](const auto& a, const auto& b) { return a.weight < b.weight; });
    // The next window starts exactly where this one ends, so no event is missed or sent twice. The
    // margin matches `NormalizedTime`, so an event at the end goes out as that reaches 1.
    const double from = std::exchange(eventsSentUntil_, played_ + kRounding);
    if (strongest != parts.end()) {
        for (const ClipEvent* event : strongest->clip->EventsBetween(from, eventsSentUntil_)) {
            if (!Survives([&] { event->Send(animator_.Owner()); })) {
                return false;
            }
        }
    }
    return true;
}

bool Animator::Playback::Tell(void (StateBehaviour::*hook)(Animator&)) {
    for (const Hold<StateBehaviour>& behaviour : State().behaviours) {
        if (!Survives([&] { (*behaviour.*hook)(animator_); })) {
            return false;
        }
    }
    return true;
}

// A count, unlike a flag, needs no clearing: nested calls each compare with the number they
// started from.
bool Animator::Playback::Survives(const std::function<void()>& call) {
    const int resets = resets_;
    Guard(&animator_, "an animation", call);
    return resets == resets_ && animator_.IsAlive();
}

} // namespace wenla
