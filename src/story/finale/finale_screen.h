/// What the story's closing screens share: an animation that leads up to a last window, and fireworks.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class Location;
class ParticleEffect;
class SoundEmitter;

/// Lets them off for a few seconds.
Routine Fireworks(Ref<ParticleEffect> effect, Ref<SoundEmitter> sound);

class FinaleScreen : public Component {
public:
    /// Its state "FinishBack" must report its end to an `AnimationCallBackHandler`.
    Ref<Animator> backGroundAnimation;
    Ref<ParticleEffect> fireWorks;
    Ref<SoundEmitter> fireWorksSound;
    /// Offered to the story when the screen is finished.
    Ref<Location> exitLocation;

    void PlayFinishAnimation();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<FinaleScreen>& type);

protected:
    virtual void ShowLastDialog() = 0;
    void LetOffFireworks() { StartRoutine(Fireworks(fireWorks, fireWorksSound)); }
};

} // namespace wenla
