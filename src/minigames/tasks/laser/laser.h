/// A beam of light whose dot is steered onto each target, and held there until that is treated.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class Collider;
class Cure;
struct CuringPart;
class LaserStick;
class SoundEmitter;
class SpriteRenderer;
class Toggle;

/// Its object turns to aim, and has the beam's `LineRenderer`.
class Laser : public Component {
public:
    /// The one on the dot's side of the world is shown.
    Ref<SpriteRenderer> leftGun;
    Ref<SpriteRenderer> rightGun;
    Ref<SceneObject> laserStartPoint;
    Ref<SceneObject> dot;
    /// The beam's gradients, away from a target and on one.
    std::vector<Color> inactiveColor;
    std::vector<Color> activeColor;
    Ref<LaserStick> stick;
    /// Where the stick may take the dot.
    Ref<Collider> laserZone;
    /// On, the dot finds the targets by itself.
    Ref<Toggle> switchToggle;
    /// World units a second.
    float xSpeed = 1;
    float ySpeed = 0.7f;
    /// Seconds of contact for each target.
    float timeToCompletePart = 1;
    Ref<SoundEmitter> laserMoveSound;
    /// Gets the trigger "Close" after the last target.
    Ref<Animator> standAnim;

    /// The tasks still to treat.
    std::vector<Ref<Cure>> targets;
    bool inAutoMove = false;
    /// The table's stage while the laser is at work.
    CuringPart* currentSequence = nullptr;

    bool Active() const { return !targets.empty(); }
    /// Adds a target. Call it before the laser first wakes, or the first contact treats at once.
    void Activate(Ref<Cure> target);
    void SwitchAutoMove(bool on);
    /// One frame's move towards the last target: up or down first, then across.
    void MoveToTarget();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Laser>& type);

protected:
    /// In each frame of contact that leaves the target unfinished.
    virtual void OnTreating(Cure& /*target*/) {}

    /// The contact time that is still needed.
    float timeToApply = 0;

private:
    void OnWake() override { SetTimeToApply(); }
    void OnStart() override;
    void OnUpdate() override;
    void SetTimeToApply() { timeToApply = timeToCompletePart; }
    void Steer(Vec2 direction);
    void SoundMotor(bool moving) const;
    void Aim() const;
    void PaintBeam(const std::vector<Color>& gradient, float alpha) const;
    void ApplyPartToTart(Cure& target);
    void EndTarget(Cure& target);
    void ShutDown();
};

/// Its targets count parts as the contact time runs.
class LaserOptic final : public Laser {
    void OnTreating(Cure& target) override;
};

} // namespace wenla
