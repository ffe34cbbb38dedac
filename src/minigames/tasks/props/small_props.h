/// Props that do one thing when a finger, a task or an animation asks.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class Animator;
class ParticleEffect;
class WaitTaskCure;

/// The wire of her braces, which slides into place as soon as it is dragged.
class WireDrag final : public Component, public IDragHandler {
public:
    /// Has the trigger "use".
    Ref<Animator> myAnim;
    Ref<WaitTaskCure> myTask;

    static void Describe(TypeTable<WireDrag>& type);

private:
    void OnDrag(const PointerEvent& event) override;
};

/// Once a bath bomb fizzes, it is still fizzing whenever it is shown again.
class BombAnimationHandler final : public Component {
public:
    Ref<ParticleEffect> bubbles;
    bool started = false;

    void StartBubbles();

    static void Describe(TypeTable<BombAnimationHandler>& type);

private:
    void OnEnabled() override;
};

class ParticleAnimationHelper final : public Component {
public:
    Ref<ParticleEffect> particles;

    void PlayParticles();

    static void Describe(TypeTable<ParticleAnimationHelper>& type);
};

class StoneAnimationHelper final : public Component {
public:
    std::vector<Ref<SceneObject>> sceneObjectToActivate;

    void ActivateObjects();

    static void Describe(TypeTable<StoneAnimationHelper>& type);
};

} // namespace wenla
