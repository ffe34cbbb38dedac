/*
 * Shows and hides windows by scaling them between 0 and their remembered size, with a sound and an
 * image that blocks presses. Both ShowWindow overloads choose the objects, then hand them to Grow
 * or Shrink, which run one tween for each object inside a sequence from StartAnimation. The end
 * callback hangs on that sequence, and it is there that a hide deactivates objects, so they stay
 * visible while they shrink. GetObjectScale keeps the sizes that later shows grow back to.
 */
#include "shell/windows/windows_manager.h"

#include "engine/core/text_tools.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr std::string_view kUnscaledMark = "Screen";
constexpr Color kBlockPlaneColor{0, 1, 0, 0};
constexpr float kDebugAlpha = 0.5f;

/// Lasts as long as the animation even with no members, and ends with the window.
TweenSequence StartAnimation(const SceneObject& window, Callback<> onEnd) {
    const TweenSequence sequence = Tweens::Sequence().ThenWait(WindowsManager::kAnimationSeconds);
    sequence.LinkTo(window).OnComplete(std::move(onEnd));
    return sequence;
}

} // namespace

void WindowsManager::Describe(TypeTable<WindowsManager>& type) {
    type.Field("shown", &WindowsManager::shown)
        .Field("panelGoalComplete", &WindowsManager::panelGoalComplete)
        .Operation("Show", &WindowsManager::Show)
        .Operation("Hide", &WindowsManager::Hide)
        .Operation("CloseWindow", &WindowsManager::CloseWindow);
}

void WindowsManager::Validate(ContentCheck& check) const {
    for (const Ref<SceneObject>& child : AnimatedChildren()) {
        // GetObjectScale would remember the 0 as the full size, and Grow would then animate from 0
        // to 0.
        check.Expect(child->LocalScale() != Vec2{}, "the window's child {} has scale 0, so it never shows",
                     child->Name());
    }
}

void WindowsManager::ShowWindow(bool stat, Ref<SceneObject> window, bool deactivateSelf,
                                Callback<> onComplete) {
    PlayShowSound();
    if (window) {
        window->SetActive(true);
    }
    // A window whose nearest WindowsManager, as FindAbove finds it, is another one leaves this
    // object's plane alone.
    if (!window || window->FindAbove<WindowsManager>() == this) {
        InitBlockPlane();
    }
    const Objects objects = window ? Objects{window} : AnimatedChildren();
    if (stat) {
        Grow(objects, std::move(onComplete));
        if (deactivateSelf) {
            Owner().SetActive(true);
        }
        return;
    }
    // Runs when the shrinking is over. If this object stays active, its plane must be switched off
    // by hand or it would go on blocking presses; otherwise the plane goes out with the object.
    // The caller's callback comes last, when all of this is done.
    const auto finish = [this, window, deactivateSelf, onComplete] {
        if (window) {
            window->SetActive(false);
        }
        if (deactivateSelf) {
            Owner().SetActive(false);
        } else {
            DisableBlockPlane();
        }
        onComplete();
    };
    Shrink(objects, std::nullopt, {*this, finish});
}

void WindowsManager::ShowWindow(bool stat, Callback<> onEnd) {
    InitBlockPlane();
    PlayShowSound();
    const Objects objects = AnimatedChildren();
    if (stat) {
        Owner().SetActive(true);
        Grow(objects, std::move(onEnd));
        return;
    }
    const auto finish = [this, onEnd] {
        Owner().SetActive(false);
        onEnd();
    };
    Shrink(objects, Vec2::All(1), {*this, finish});
}

Vec2 WindowsManager::GetObjectScale(SceneObject& object) {
    // Saved only at the first meeting, because later the object may be in mid-animation: a scale
    // of 0.3 read then would become its full size from that time on.
    if (const Vec2* saved = savedOriginalScales_.Find(object)) {
        return *saved;
    }
    return savedOriginalScales_[object] = object.LocalScale();
}

WindowsManager::Objects WindowsManager::AnimatedChildren() const {
    Objects children = Owner().Children();
    std::erase_if(children,
                  [](const Ref<SceneObject>& child) { return Contains(child->Name(), kUnscaledMark); });
    return children;
}

void WindowsManager::Grow(const Objects& objects, Callback<> onEnd) {
    const TweenSequence sequence = StartAnimation(Owner(), std::move(onEnd));
    for (const Ref<SceneObject>& object : objects) {
        // Read before the scale is set to 0, or 0 would be remembered as the size to grow to.
        const Vec2 scale = GetObjectScale(*object);
        object->SetLocalScale({});
        sequence.With(Tweens::Scale(*object, scale, kAnimationSeconds).WithEase(Ease::OutBack));
    }
}

void WindowsManager::Shrink(const Objects& objects, std::optional<Vec2> fromScale, Callback<> onEnd) {
    const TweenSequence sequence = StartAnimation(Owner(), std::move(onEnd));
    for (const Ref<SceneObject>& object : objects) {
        // Looked up even when `fromScale` takes its place, since the lookup saves the scale at a
        // first meeting, before the next line overwrites it.
        const Vec2 remembered = GetObjectScale(*object);
        object->SetLocalScale(fromScale.value_or(remembered));
        sequence.With(Tweens::Scale(*object, 0, kAnimationSeconds).WithEase(Ease::InBack));
    }
}

void WindowsManager::InitBlockPlane() {
    if (!myBlockPlane_) {
        myBlockPlane_ = Get<UiImage>();
    }
    // An image already on the object serves as the plane and keeps its colour. One is added only
    // on the UI layer, so elsewhere there may be no plane, which DisableBlockPlane allows for.
    if (!myBlockPlane_ && Owner().GetLayer() == Layer::Ui()) {
        myBlockPlane_ = Owner().Add<UiImage>();
        myBlockPlane_->color = kBlockPlaneColor.WithAlpha(DebugColorEnabled ? kDebugAlpha : 0);
    }
    if (myBlockPlane_) {
        myBlockPlane_->SetEnabled(true);
    }
}

void WindowsManager::DisableBlockPlane() {
    if (myBlockPlane_) {
        myBlockPlane_->SetEnabled(false);
    }
}

void WindowsManager::PlayShowSound() {
    Sfx::Play(SoundManager::SharedSounds::woop_1);
}

} // namespace wenla
