/// A popup that slides in over a dimmed screen, and whose items then pop in one after another.
#pragma once

#include "engine/core/event.h"
#include "frame/popups/abstract_popup.h"

namespace wenla {

class ICoroutineRunner;
class UiImage;

class BasePopup : public AbstractPopup {
public:
    float showHideTime = 0.4f;
    Vec2 hiddenLocalPosition{0, -1500};
    Ref<UiImage> bgBlackImage;
    float bgShowedAlphaValue = 0.85f;
    /// What slides.
    Ref<SceneObject> rootTransform;
    std::vector<Ref<SceneObject>> showByTweenItems;
    /// From one item's start to the next one's.
    float sequentiallyTweenDelay = 0;
    float itemsShowHideTime = 0;
    /// Whether the items wait for the slide to end.
    bool isNeedToWaitForPopupShowing = true;
    Event<SceneObject&> OnItemShowed;

    static void Describe(TypeTable<BasePopup>& type);

protected:
    void ShowAnimation() override;
    void StartHideAnimation(PopupCloseResult result) override { StartRoutine(HideAnimation(result)); }
    virtual Routine HideAnimation(PopupCloseResult result);

private:
    Routine SlideIn();

    Ref<ICoroutineRunner> coroutineRunner_;
};

} // namespace wenla
