/// The handle to a change that runs over time. `Tweens` starts them.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"

#include <memory>

namespace wenla {

class TweenState;

enum class LoopStyle { Restart, Yoyo };

/// It may be empty, and may outlive its tween: every call then does nothing. Dropping it stops nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // Settings, to chain straight after starting it.
    Tween WithEase(Ease ease) const;
    Tween After(float delaySeconds) const;
    /// `passes` counts each way of a yoyo: 2 is there and back.
    Tween Loop(int passes = kForever, LoopStyle style = LoopStyle::Restart) const;
    Tween Yoyo(int passes = kForever) const { return Loop(passes, LoopStyle::Yoyo); }
    /// Runs whatever the time scale is.
    Tween InRealTime() const;
    /// Ends, without completing, when `object` is destroyed. It does so for its own target anyway.
    Tween LinkTo(const Object& object) const;

    /// When it has run to its end, or `Complete` took it there. `function` is a lambda or a member function
    /// of `owner`, and is skipped once `owner` is destroyed. Each call adds to those before.
    template <class Owner, class Function>
    Tween OnComplete(Owner& owner, Function function) const {
        return AddHook(Hook::Complete, {owner, std::move(function)});
    }
    /// On every kind of end, after `OnComplete`.
    template <class Owner, class Function>
    Tween OnKill(Owner& owner, Function function) const {
        return AddHook(Hook::Kill, {owner, std::move(function)});
    }
    /// These two pass on a callback that the caller was given. A bare lambda has to name its owner.
    template <class Given>
        requires std::is_same_v<Given, Callback<>>
    Tween OnComplete(Given callback) const {
        return AddHook(Hook::Complete, std::move(callback));
    }
    template <class Given>
        requires std::is_same_v<Given, Callback<>>
    Tween OnKill(Given callback) const {
        return AddHook(Hook::Kill, std::move(callback));
    }

    /// Started and not yet ended, even if it is delayed or paused.
    bool IsActive() const;
    /// Ends it where it stands.
    void Kill() const;
    /// Jumps to its end and ends it. An endless one is only killed.
    void Complete() const;
    void SetPaused(bool paused) const;
    /// `co_await tween.Ended();` goes on after any kind of end.
    Wait Ended() const;

private:
    friend class TweenSequence;
    friend class Tweens;
    enum class Hook { Complete, Kill };

    Tween AddHook(Hook hook, Callback<> callback) const;

    std::weak_ptr<TweenState> state_;
};

/// Tweens that run as one. Build it in the frame that starts it. A member keeps its own settings and hooks;
/// one whose target is destroyed is skipped, and the rest go on.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    TweenSequence Then(const Tween& tween) const;
    /// Together with what was added last.
    TweenSequence With(const Tween& tween) const;
    TweenSequence ThenWait(float seconds) const;
    template <class Owner, class Function>
    TweenSequence ThenCall(Owner& owner, Function function) const {
        return Then(Blank(0).OnComplete(owner, std::move(function)));
    }

private:
    static Tween Blank(float seconds);
    TweenSequence Add(const Tween& tween, bool together) const;
};

} // namespace wenla
