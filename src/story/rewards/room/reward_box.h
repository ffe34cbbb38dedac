/// What can be tapped in the reward room: the gift box of the current achievement, and the trophies.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class SpriteRenderer;

class RewardBox final : public Component, public IClickHandler {
public:
    /// The box as it opens, when the scene draws one; the closed box fades away instead.
    Ref<SpriteRenderer> openBox;
    Ref<SpriteRenderer> closeBox;
    /// The bar, shown until the achievement is filled.
    Ref<SceneObject> progress;
    /// Slides from the default position, when empty, to its parent's origin.
    Ref<SceneObject> progressMask;
    Ref<SceneObject> progressMaskDefaultPosition;
    /// It was tapped while its achievement is filled.
    Event<> OnObtain;

    void SetUpBox(int achievementID);
    void HideBox(Callback<> onComplete);

    static void Describe(TypeTable<RewardBox>& type);

private:
    void OnPointerClick(const PointerEvent&) override;

    Tween hiding_;
    bool canObtain_ = false;
};

class RewardItemClickHandler final : public Component, public IClickHandler {
public:
    Event<> onItemClicked;

private:
    void OnPointerClick(const PointerEvent&) override { onItemClicked.Raise(); }
};

} // namespace wenla
