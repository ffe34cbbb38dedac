/*
 * Fades the cover's object in and out, and keeps it active only while it is needed.
 */
#include "shell/transitions/loading_back_ground.h"

#include "engine/types/content_check.h"
#include "engine/ui/graphics/ui_image.h"
#include "frame/util/tween_xts_vexa.h"

namespace wenla {

void LoadingBackGround::Validate(ContentCheck& check) const {
    const Ref<UiImage> image = Get<UiImage>();
    check.Expect(image && image->catchesPointer, "a cover needs a UiImage on its object, to block presses");
}

void LoadingBackGround::Show(float time) {
    // Killing the old fade-in clears the animation flag, so it must come before the flag is set.
    loadingTween_.Kill();
    SetInAnimation(true);
    Owner().SetActive(true);
    loadingTween_ =
        TweenXtsVexa::DOChangeAlphas(Owner(), 0, 1, time).OnKill(*this, [this] { SetInAnimation(false); });
}

void LoadingBackGround::Hide(float time) {
    SetInAnimation(true);
    // The object stays active until the fade ends, as `FinishHiding` switches it off.
    TweenXtsVexa::DOChangeAlphas(Owner(), 1, 0, time).OnKill(*this, &LoadingBackGround::FinishHiding);
}

void LoadingBackGround::FinishHiding() {
    SetInAnimation(false);
    Owner().SetActive(false);
}

} // namespace wenla
