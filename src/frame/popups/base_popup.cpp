/*
 * Slides a popup in from hiddenLocalPosition while the background darkens, and scales its items up
 * one after another; hiding reverses this with all items at once. ShowAnimation does not unlock
 * the popup, so Close is ignored until SlideIn reaches OnCompleteShowingAnimation. HideAnimation
 * ends with closeCallback_, which lets the opener remove the popup.
 */
#include "frame/popups/base_popup.h"

#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "frame/root/coroutine_runner.h"
#include "frame/util/tween_xts.h"

namespace wenla {

void BasePopup::Describe(TypeTable<BasePopup>& type) {
    type.Base<AbstractPopup>()
        .Field("showHideTime", &BasePopup::showHideTime)
        .Field("hiddenLocalPosition", &BasePopup::hiddenLocalPosition)
        .Required("bgBlackImage", &BasePopup::bgBlackImage)
        .Field("bgShowedAlphaValue", &BasePopup::bgShowedAlphaValue)
        .Required("rootTransform", &BasePopup::rootTransform)
        .Field("showByTweenItems", &BasePopup::showByTweenItems)
        .Field("sequentiallyTweenDelay", &BasePopup::sequentiallyTweenDelay)
        .Field("itemsShowHideTime", &BasePopup::itemsShowHideTime)
        .Field("isNeedToWaitForPopupShowing", &BasePopup::isNeedToWaitForPopupShowing)
        .Inject(&BasePopup::coroutineRunner_);
}

void BasePopup::ShowAnimation() {
    rootTransform->SetLocalPosition(hiddenLocalPosition);
    TweenXts::SetAlpha(*bgBlackImage, 0);
    for (const Ref<SceneObject>& item : showByTweenItems) {
        item->SetLocalScale({});
    }
    // Not on the popup itself, whose canvas may still be inactive.
    coroutineRunner_->Run(SlideIn());
}

Routine BasePopup::SlideIn() {
    Owner().SetActive(true);
    co_await NextFrame();
    Tweens::MoveLocal(*rootTransform, {}, showHideTime).WithEase(Ease::OutBack);
    TweenXts::SetAlpha(*bgBlackImage, bgShowedAlphaValue, showHideTime);
    if (isNeedToWaitForPopupShowing) {
        co_await Seconds(showHideTime);
    }
    // With a showHideTime of 0.4, three items and a delay of 0.1, the items start at about 0.4,
    // 0.5 and 0.6 seconds. Closing is allowed from about 0.7, even if the last item is still
    // growing.
    for (const Ref<SceneObject>& item : showByTweenItems) {
        OnItemShowed.Raise(*item);
        Tweens::Scale(*item, 1, itemsShowHideTime).WithEase(Ease::OutBack);
        co_await Seconds(sequentiallyTweenDelay);
    }
    OnCompleteShowingAnimation();
}

Routine BasePopup::HideAnimation(PopupCloseResult result) {
    for (const Ref<SceneObject>& item : showByTweenItems) {
        Tweens::Scale(*item, 0, itemsShowHideTime);
    }
    TweenXts::SetAlpha(*bgBlackImage, 0, showHideTime);
    Tweens::MoveLocal(*rootTransform, hiddenLocalPosition, showHideTime).WithEase(Ease::InBack);
    // An itemsShowHideTime above showHideTime does not delay the callback.
    co_await Seconds(showHideTime);
    co_await NextFrame();
    // Comes last, since PopupService destroys the popup's object in this callback.
    closeCallback_(result);
}

} // namespace wenla
