/// The logo that draws itself during the boot. Its animator calls these operations.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class DrawingTool;
class ErasingMask;
class ParticleEffect;
class SceneLoader;
class SoundEmitter;

/// On a device with little memory it does not move, and stays covered.
class LogoAnimation final : public Component {
public:
    Ref<ErasingMask> Mask;
    /// Its children, in order, are the brush's way.
    Ref<SceneObject> pathParent;
    /// Points in the space of `pathParent`, each made into a child of it when the logo wakes.
    std::vector<Vec2> path;
    Ref<DrawingTool> tool;
    /// With the trigger "returnBrush", which is set when the logo is whole.
    Ref<Animator> animator;
    Ref<ParticleEffect> fireflies;
    Ref<SceneLoader> sceneLoader;
    Ref<SoundEmitter> animationSource;
    /// The children of `pathParent` as the logo starts; none on a device that does not animate it.
    std::vector<Ref<SceneObject>> waypoints;

    /// As soon as the sound manager exists, so at the player's music volume.
    Routine StartSound();
    void PlayParticles();
    void StartDrawing();
    void AnimationIsEnd();

    static void Describe(TypeTable<LogoAnimation>& type);

private:
    void OnWake() override;
    void OnStart() override;
};

} // namespace wenla
