/// The running tweens themselves. For this folder only: the game holds a `Tween`.
#pragma once

#include "engine/tween/tweens.h"

#include <vector>

namespace wenla {

/// Keeps the time, the loops and the hooks; a subclass shows one pass.
class TweenState {
public:
    Ease ease = Ease::Linear;
    float delay = 0;
    int passes = 1;
    LoopStyle style = LoopStyle::Restart;
    bool realTime = false;
    bool paused = false;
    /// A sequence keeps its time and decides when it ends.
    bool inSequence = false;
    /// It changes its target's size, so that a button caught on its way in is not taken for a small one.
    bool scales = false;
    Ref<const Object> target;
    /// The target is one of these.
    std::vector<Ref<const Object>> links;
    std::vector<Callback<>> onComplete;
    std::vector<Callback<>> onKill;

    virtual ~TweenState() = default;

    bool HasEnded() const { return ended_; }
    bool IsActive() const;
    /// With its delay and all its passes; infinite for an endless one.
    double TotalSeconds() const;
    /// Is on its way to another size for `object`: an endless one, such as a pulse, is its resting motion.
    virtual bool Resizes(const Object& object) const;

    void Advance(float seconds) { Seek(clock_ += seconds); }
    /// To that many seconds from its start, forwards or backwards.
    void Seek(double seconds);
    void Complete();
    void Kill() { End(false); }

protected:
    virtual float PassSeconds() const = 0;
    virtual void Show(float easedProgress) = 0;
    /// Back to before its beginning.
    virtual void Rewind() = 0;
    virtual void Release() = 0;

private:
    void ShowPass(int pass, float progress);
    void End(bool completed);
    void Run(std::vector<Callback<>> hooks) const;

    double clock_ = 0;
    /// The last time shown; negative before its beginning.
    double shown_ = -1;
    int pass_ = 0;
    bool ended_ = false;
};

/// One value on its way.
class ValueTween final : public TweenState {
public:
    ValueTween(float seconds, std::function<Tweens::Step()> begin)
        : seconds_(Max(0.f, seconds)), begin_(std::move(begin)) {}

private:
    float PassSeconds() const override { return seconds_; }
    void Show(float easedProgress) override;
    void Rewind() override { Show(0); }
    void Release() override {}

    float seconds_;
    /// Empty for a plain wait.
    std::function<Tweens::Step()> begin_;
    Tweens::Step step_;
};

class SequenceTween final : public TweenState {
public:
    void Add(std::shared_ptr<TweenState> tween, bool together);

private:
    struct Member {
        std::shared_ptr<TweenState> tween;
        bool together = false;
    };

    /// When each member starts, and last when they have all ended. Worked out late, since a member's delay
    /// and loops can be set after it was added.
    std::vector<double> Timetable() const;
    float PassSeconds() const override { return static_cast<float>(Timetable().back()); }
    void Show(float easedProgress) override;
    void Rewind() override;
    void Release() override;
    bool Resizes(const Object& object) const override;

    std::vector<Member> members_;
    float progress_ = 0;
};

/// Hands a new tween to the engine's frame.
Tween RunTween(std::shared_ptr<TweenState> tween);

} // namespace wenla
