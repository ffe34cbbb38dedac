/// Feeds a cloth under its needle along a seam, for as long as the player keeps it running.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class ErasingMask;
class SoundEmitter;
class WaitTaskCure;

/// Its task's start calls `Activate`, and a pedal `AddForce`.
class SewingMachine final : public Component {
public:
    Ref<Animator> needleAnimation;
    /// The cloth.
    Ref<SceneObject> sweeter;
    /// Lies on the cloth; its children are the seam, in order.
    Ref<SceneObject> wayPoints;
    Ref<SceneObject> needle;
    /// The seam still to be sewn comes to the needle from this side.
    Ref<SceneObject> direction;
    // At full force: units and degrees a second.
    float movementSpeed = 0;
    /// Nothing reads it.
    float speedMultiplier = 1;
    float rotationSpeed = 0;
    /// The cloth turns on the spot while the seam is this many degrees off, or more.
    float minAngleToMove = 0;
    /// Rubbed away within `radius` of the needle, which uncovers the stitches.
    Ref<ErasingMask> mask;
    float radius = 0.1f;
    /// Pointed at whenever the machine stands still.
    Ref<SceneObject> hint;
    /// The force that gives full speed.
    float peakForce = 80;
    float maxAvailableForce = 100;
    float forceReductionPerSecond = 20;
    Ref<SoundEmitter> sewSound;

    bool active = false;
    float currentForce = 0;

    void Activate(Ref<WaitTaskCure> cure);
    void AddForce(float force);
    /// Its share of full speed.
    float GetMultiplier() const;
    /// Stops it and ends its task.
    void Deactivate();
    /// A step of the seam at the frame's pace, kept beside the one that runs at the physics pace: it never
    /// stops the machine, and it turns the cloth only for a turn larger than `minAngleToMove`.
    void Move();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<SewingMachine>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedStep() override;
    /// Queues the seam's points and takes the first.
    void SetPath();
    void ReduceForce();
    void FixedMove();
    /// Whether the point sewn towards is under the needle, in which case the next one is taken.
    bool TakeNextOnArrival();
    /// Turns the cloth about the needle by `turn` degrees.
    void Turn(float turn);
    void ShowHint() const;

    /// The point sewn towards, and those still to come after it.
    Ref<SceneObject> target_;
    std::vector<Ref<SceneObject>> path_;
    Vec2 swettingDir_;
    Ref<WaitTaskCure> myTask_;
};

} // namespace wenla
