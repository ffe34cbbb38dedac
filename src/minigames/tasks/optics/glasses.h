/// The trial glasses, whose rings are turned until the chart is sharp.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class Animator;
class SoundEmitter;
class SpriteRenderer;

/// Follows a finger that goes round it, a notch at a time, and stays put once its mark meets the target.
class GlassRing final : public Component, public IDragHandler {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> redMark;
    /// One notch, in degrees.
    float threshHold = 10;
    Ref<SoundEmitter> rotateSound;
    Event<> onTargetMatched;
    /// With the degrees between the mark and the target.
    Event<float> OnAngleChanged;

    bool canDrag = true;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<GlassRing>& type);

private:
    Vec2 ToPointer(const PointerEvent& event) const;

    Vec2 startVector_;
};

class Glasses final : public Component {
public:
    std::vector<Ref<GlassRing>> rings;
    /// Over the chart.
    Ref<SpriteRenderer> blurSprite;
    /// Has the triggers "Spawn", "Swap" and "Hide".
    Ref<Animator> animator;

    bool onEyes = false;

    void Swap();
    void Deactivate();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Glasses>& type);

private:
    void OnEnabled() override;
    void OnStart() override;
    void PutOnEyes() { onEyes = true; }
    void UpdateBlur(float degreesOff);
    void Reveal();
};

} // namespace wenla
