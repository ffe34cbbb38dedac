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

/// On a device with little memory it does not move, and simply shows.
class LogoAnimation final : public Component {
public:
    Ref<ErasingMask> Mask;
    /// The brush's way, in the space of `pathParent`, whose children follow as further points.
    std::vector<Vec2> waypoints;
    Ref<SceneObject> pathParent;
    Ref<DrawingTool> tool;
    /// With the trigger "returnBrush", which is set when the logo is whole.
    Ref<Animator> animator;
    Ref<ParticleEffect> fireflies;
    Ref<SceneLoader> sceneLoader;
    Ref<SoundEmitter> animationSource;

    /// As soon as the sound manager exists, so at the player's music volume.
    Routine StartSound();
    void PlayParticles();
    void StartDrawing();
    void AnimationIsEnd();

    static void Describe(TypeTable<LogoAnimation>& type);

private:
    void OnStart() override;
    std::vector<Vec2> PathInWorld() const;
};

} // namespace wenla
