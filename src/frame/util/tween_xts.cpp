#include "frame/util/tween_xts.h"

#include "engine/render/tinted.h"
#include "engine/tween/tweens.h"

namespace wenla {

namespace {

constexpr float kLongestInstant = 0.001f;

} // namespace

Tween TweenXts::SetAlpha(Tinted& target, float alpha, float time, Callback<> completeCallback) {
    return SetColor(target, target.GetColor().WithAlpha(alpha), time, std::move(completeCallback));
}

Tween TweenXts::SetColor(Tinted& target, Color color, float time, Callback<> completeCallback) {
    if (time <= kLongestInstant) {
        target.SetColor(color);
        return {};
    }
    return Tweens::Tint(target, color, time).WithEase(Ease::Linear).OnComplete(std::move(completeCallback));
}

} // namespace wenla
