/// Small motions that content gives to any object.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class Button;

/// Swells and shrinks for as long as it is enabled.
class PulsingItem final : public Component {
public:
    Vec2 startScale{1, 1};
    Vec2 targetScale{1.2f, 1.2f};
    /// Seconds, one way.
    float time = 0.75f;
    bool useUnscaledTime = false;

    static void Describe(TypeTable<PulsingItem>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override { pulsingTween_.Kill(); }

    Tween pulsingTween_;
};

/// Turns steadily, overriding any other rotation.
class RotatingItem final : public Component {
public:
    /// Degrees a second.
    float speed = 5;

    static void Describe(TypeTable<RotatingItem>& type);

private:
    void OnWake() override { angle_ = Owner().LocalRotation(); }
    void OnUpdate() override;

    float angle_ = 0;
};

/// Shrinks while it is pressed, and comes back to a scale of 1 whatever it had before.
class TweenButton final : public Component, public IPressHandler, public IHoverHandler {
public:
    float pressedLocalScaleFactor = 0.9f;
    /// Its own object when not set.
    Ref<SceneObject> tweenItem;
    /// While this one is not interactable, nothing moves.
    Ref<Button> button;

    static void Describe(TypeTable<TweenButton>& type);

private:
    void OnPointerDown(const PointerEvent&) override { ScaleTo(pressedLocalScaleFactor); }
    void OnPointerUp(const PointerEvent&) override { ScaleTo(1); }
    void OnPointerExit(const PointerEvent&) override { ScaleTo(1); }
    void ScaleTo(float scale) const;
};

} // namespace wenla
