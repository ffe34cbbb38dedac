/*
 * Turns calls on a tween handle into changes of the shared state behind it. Settings, hooks and
 * endings go through IfRunning, which does nothing once that state is gone or has ended. Calls
 * that build up a sequence all come down to Add, which gives the sequence a share in the member's
 * state.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace wenla {
namespace {

/// Keeps the tween's memory for the call, since its hooks may end it.
void IfRunning(const std::weak_ptr<TweenState>& state, const auto& action) {
    // Asks HasEnded and not IsActive, so a tween whose linked object is gone can still be killed
    // and run its kill hooks.
    if (const std::shared_ptr<TweenState> tween = state.lock(); tween && !tween->HasEnded()) {
        action(*tween);
    }
}

} // namespace

Tween Tween::WithEase(Ease ease) const {
    IfRunning(state_, [&](TweenState& tween) { tween.ease = ease; });
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    IfRunning(state_, [&](TweenState& tween) { tween.delay = Max(0.f, delaySeconds); });
    return *this;
}

Tween Tween::Loop(int passes, LoopStyle style) const {
    IfRunning(state_, [&](TweenState& tween) {
        // Any negative count means endless, and 0 still plays once: Loop(-5) stores kForever,
        // Loop(0) stores 1.
        tween.passes = passes < 0 ? kForever : Max(passes, 1);
        tween.style = style;
    });
    return *this;
}

Tween Tween::InRealTime() const {
    IfRunning(state_, [](TweenState& tween) { tween.realTime = true; });
    return *this;
}

Tween Tween::LinkTo(const Object& object) const {
    IfRunning(state_, [&](TweenState& tween) { tween.links.emplace_back(object); });
    return *this;
}

Tween Tween::AddHook(Hook hook, Callback<> callback) const {
    IfRunning(state_, [&](TweenState& tween) {
        (hook == Hook::Complete ? tween.onComplete : tween.onKill).push_back(std::move(callback));
    });
    return *this;
}

bool Tween::IsActive() const {
    const std::shared_ptr<TweenState> tween = state_.lock();
    // Turns false as soon as a linked object is destroyed, even before the kill hooks have run.
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    IfRunning(state_, [](TweenState& tween) { tween.Kill(); });
}

void Tween::Complete() const {
    IfRunning(state_, [](TweenState& tween) { tween.Complete(); });
}

void Tween::SetPaused(bool paused) const {
    IfRunning(state_, [&](TweenState& tween) { tween.paused = paused; });
}

Wait Tween::Ended() const {
    // The copied handle is a weak one, so waiting does not keep the tween alive.
    return While([tween = *this] { return tween.IsActive(); });
}

TweenSequence TweenSequence::Then(const Tween& tween) const {
    return Add(tween, false);
}

TweenSequence TweenSequence::With(const Tween& tween) const {
    return Add(tween, true);
}

TweenSequence TweenSequence::ThenWait(float seconds) const {
    return Then(Blank(seconds));
}

Tween TweenSequence::Blank(float seconds) {
    // With no `begin` it shows nothing and only takes up time; ThenCall uses one of 0 seconds to
    // carry its hook.
    return RunTween(std::make_shared<ValueTween>(seconds, nullptr));
}

TweenSequence TweenSequence::Add(const Tween& tween, bool together) const {
    IfRunning(state_, [&](TweenState& sequence) {
        std::shared_ptr<TweenState> member = tween.state_.lock();
        // A member belongs to one sequence at most, or two clocks would move it. A sequence inside
        // itself would recurse without end.
        if (member && !member->inSequence && member.get() != &sequence) {
            // Needs a state made by Tweens::Sequence: for another kind the reference cast throws
            // std::bad_cast.
            dynamic_cast<SequenceTween&>(sequence).Add(std::move(member), together);
        }
    });
    return *this;
}

} // namespace wenla
