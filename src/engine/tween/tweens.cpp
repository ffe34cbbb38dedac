/*
 * Makes the ready-made tweens and drives the running ones. Value tweens come from Start, which
 * links each to its target and passes it to RunTween, which adds it to a list kept per run. Update
 * advances that list, then drops what has ended or joined a sequence, since a sequence moves its
 * own members. Steps hold their target by plain reference, so the link made in Start is what stops
 * them once the target is destroyed.
 */
#include "engine/tween/tweens.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/render/tinted.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_state.h"

#include <algorithm>

namespace wenla {
namespace {

// These pointers keep tweens alive, since handles are weak; a member is kept by its sequence
// instead.
struct RunningTweens {
    std::vector<std::shared_ptr<TweenState>> list;
};

/// Over a snapshot, since hooks start and end tweens.
void ForEachRunning(const auto& action) {
    const std::vector<std::shared_ptr<TweenState>> snapshot = PerRun<RunningTweens>().list;
    for (const std::shared_ptr<TweenState>& tween : snapshot) {
        // Asked again for each one, because a hook run earlier in the loop may have ended it or
        // put it into a sequence.
        if (!tween->inSequence && !tween->HasEnded()) {
            action(*tween);
        }
    }
}

} // namespace

Tween RunTween(std::shared_ptr<TweenState> tween) {
    // A tween started by a hook during Update is not in that snapshot, so it first advances in the
    // next Update.
    return Tween(PerRun<RunningTweens>().list.emplace_back(std::move(tween)));
}

Tween Tweens::Start(const Object& target, float seconds, std::function<Step()> begin) {
    auto tween = std::make_shared<ValueTween>(seconds, std::move(begin));
    // KillAllOf and IsResizing look at the target, while the link made below is what ends the
    // tween with it.
    tween->target = target;
    return RunTween(std::move(tween)).LinkTo(target).WithEase(Ease::OutQuad);
}

Tween Tweens::Move(SceneObject& target, Vec2 to, float seconds) {
    return To(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Tweens::MoveLocal(SceneObject& target, Vec2 to, float seconds) {
    return To(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tweens::MoveAnchored(SceneObject& target, Vec2 to, float seconds) {
    return To(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, to, seconds);
}

Tween Tweens::Scale(SceneObject& target, Vec2 to, float seconds) {
    return Resizing(To(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds));
}

Tween Tweens::Resizing(const Tween& tween) {
    if (const std::shared_ptr<TweenState> state = tween.state_.lock()) {
        state->scales = true;
    }
    return tween;
}

Tween Tweens::Rotate(SceneObject& target, float toDegrees, float seconds) {
    return To(target, &Transform::LocalRotation, &Transform::SetLocalRotation, toDegrees, seconds);
}

Tween Tweens::Fade(Tinted& target, float toAlpha, float seconds) {
    return Between(
        dynamic_cast<const Object&>(target), [&target] { return target.GetColor().a; },
        [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); }, toAlpha, seconds);
}

Tween Tweens::Tint(Tinted& target, Color to, float seconds) {
    return Between(
        dynamic_cast<const Object&>(target), [&target] { return target.GetColor(); },
        [&target](Color color) { target.SetColor(color); }, to, seconds);
}

Tween Tweens::Jump(SceneObject& target, Vec2 to, float height, int hops, float seconds) {
    // `from` is read when `begin` runs, so a delayed jump leaves from where the target is by then.
    const auto begin = [=, &target]() -> Step {
        return [=, &target, from = target.Position()](float progress) {
            const float hop = Repeat(progress * static_cast<float>(Max(hops, 1)), 1);
            // The parabola is 0 at both ends of a hop and 1 in the middle. With 2 hops, progress
            // 0.25 gives hop 0.5, and 4 * 0.5 * 0.5 lifts it by the full height.
            target.SetPosition(LerpUnclamped(from, to, progress) + Vec2{0, 4 * height * hop * (1 - hop)});
        };
    };
    // Replaces the ease set by Start, so that all hops take equally long.
    return Start(target, seconds, begin).WithEase(Ease::Linear);
}

Tween Tweens::Timer(const Object& owner, float seconds) {
    return Start(owner, seconds, nullptr);
}

TweenSequence Tweens::Sequence() {
    // It has no target or links of its own, so the loss of a member's target does not end it;
    // LinkTo can tie it to an object.
    const auto sequence = std::make_shared<SequenceTween>();
    RunTween(sequence);
    return TweenSequence(sequence);
}

void Tweens::KillAllOf(const Object& target) {
    ForEachRunning([&](TweenState& tween) {
        // Compares the target alone: a tween that is merely linked to the object goes on.
        if (tween.target == &target) {
            tween.Kill();
        }
    });
}

void Tweens::KillAll() {
    ForEachRunning([](TweenState& tween) { tween.Kill(); });
}

void Tweens::CompleteAll() {
    ForEachRunning([](TweenState& tween) { tween.Complete(); });
}

void Tweens::SetAllPaused(bool paused) {
    // Pausing a sequence holds its members too, since only its own clock moves them.
    ForEachRunning([&](TweenState& tween) { tween.paused = paused; });
}

int Tweens::ActiveCount() {
    int count = 0;
    // A sequence counts as one, however many members it has.
    ForEachRunning([&](TweenState& tween) { count += tween.IsActive() ? 1 : 0; });
    return count;
}

bool Tweens::IsResizing(const SceneObject& target) {
    // Runs no hooks, so it needs no snapshot: the drive host asks it of every object in a tree.
    const auto& running = PerRun<RunningTweens>().list;
    return std::any_of(running.begin(), running.end(), [&](const auto& tween) {
        return !tween->inSequence && !tween->HasEnded() && tween->Resizes(target);
    });
}

void Tweens::Update() {
    ForEachRunning([](TweenState& tween) {
        // Active is false here only when a linked object is gone. This comes before the pause
        // check, so a paused tween also ends and runs its kill hooks.
        if (!tween.IsActive()) {
            tween.Kill();
        } else if (!tween.paused) {
            tween.Advance(tween.realTime ? Time::UnscaledDelta() : Time::Delta());
        }
    });
    // Left until after the loop, so tweens ended by hooks along the way go in the same frame.
    std::erase_if(PerRun<RunningTweens>().list,
                  [](const auto& tween) { return tween->inSequence || tween->HasEnded(); });
}

} // namespace wenla
