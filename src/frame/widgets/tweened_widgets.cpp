/*
 * Moves objects in three ways: a tween that runs between enabling and disabling, an angle advanced
 * at each update, and a scale set directly by pointer events.
 */
#include "frame/widgets/tweened_widgets.h"

#include "engine/core/clock.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"

namespace wenla {

void PulsingItem::Describe(TypeTable<PulsingItem>& type) {
    type.Field("startScale", &PulsingItem::startScale)
        .Field("targetScale", &PulsingItem::targetScale)
        .Field("time", &PulsingItem::time)
        .Field("useUnscaledTime", &PulsingItem::useUnscaledTime);
}

void PulsingItem::OnEnabled() {
    // Disabling kills the tween at whatever scale it has reached, so the pulse has to be put back
    // to its start here.
    Owner().SetLocalScale(startScale);
    pulsingTween_ = Tweens::Scale(Owner(), targetScale, time).WithEase(Ease::InOutSine).Yoyo();
    if (useUnscaledTime) {
        pulsingTween_.InRealTime();
    }
}

void RotatingItem::Describe(TypeTable<RotatingItem>& type) {
    type.Field("speed", &RotatingItem::speed);
}

void RotatingItem::OnUpdate() {
    // Scaling by the frame's time keeps the speed independent of the frame rate: 5 degrees a
    // second over 0.02 seconds adds 0.1.
    angle_ += speed * Time::Delta();
    Owner().SetLocalRotation(angle_);
}

void TweenButton::Describe(TypeTable<TweenButton>& type) {
    type.Field("pressedLocalScaleFactor", &TweenButton::pressedLocalScaleFactor)
        .Field("tweenItem", &TweenButton::tweenItem)
        .Field("button", &TweenButton::button);
}

void TweenButton::ScaleTo(float scale) const {
    if (!button || button->interactable) {
        (tweenItem ? *tweenItem : Owner()).SetLocalScale(Vec2::All(scale));
    }
}

} // namespace wenla
