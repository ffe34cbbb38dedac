/*
 * Changes a target's tint at once for very short times, and otherwise through a linear tween that
 * reports its end to the callback.
 */
#include "frame/util/tween_xts.h"

#include "engine/core/maths.h"
#include "engine/render/tinted.h"
#include "engine/tween/tweens.h"

namespace wenla {

namespace {

constexpr float kLongestInstant = 0.001f;

} // namespace

Tween TweenXts::SetAlpha(Tinted& target, float alpha, float time, Callback<> completeCallback) {
    const Color kept = target.GetColor();
    if (time <= kLongestInstant) {
        target.SetColor(kept.WithAlpha(alpha));
        return {};
    }
    // The starting alpha is read when begin runs, while the colour was taken at the call. Going
    // from 0.2 to 1, a progress of 0.5 gives 0.6.
    const auto begin = [&target, kept, alpha]() -> Tweens::Step {
        return [&target, kept, alpha, from = target.GetColor().a](float progress) {
            target.SetColor(kept.WithAlpha(LerpUnclamped(from, alpha, progress)));
        };
    };
    // Casting to a reference throws std::bad_cast if the target is not also an Object.
    return Tweens::Start(dynamic_cast<const Object&>(target), time, begin)
        .WithEase(Ease::Linear)
        .OnComplete(std::move(completeCallback));
}

Tween TweenXts::SetColor(Tinted& target, Color color, float time, Callback<> completeCallback) {
    if (time <= kLongestInstant) {
        target.SetColor(color);
        return {};
    }
    return Tweens::Tint(target, color, time).WithEase(Ease::Linear).OnComplete(std::move(completeCallback));
}

} // namespace wenla
