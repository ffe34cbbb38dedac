/*
 * Drives a cloth under a needle, along a seam of points that move with the cloth. `Activate` loads
 * the path and the task; `AddForce` then feeds a force that drains each frame and sets how fast
 * the cloth moves or turns. Frames handle force, sound and hint, while fixed steps do the motion.
 * When the last point has been reached, `Deactivate` ends the task and releases the tray.
 */
#include "minigames/tasks/sewing/sewing_machine.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/masks/erasing_mask.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

/// Up to this force the needle rests.
constexpr float kNeedleForce = 10;
/// A point of the seam this close to the needle has been reached.
constexpr float kReachedDistance = 1e-5f;

void FreezeTray(bool frozen) {
    MiniGamesWithTable::inst()->frameScrollItems->FreezeScroll(frozen);
}

} // namespace

void SewingMachine::Describe(TypeTable<SewingMachine>& type) {
    using Self = SewingMachine;
    type.Required("needleAnimation", &Self::needleAnimation)
        .Required("sweeter", &Self::sweeter)
        .Required("wayPoints", &Self::wayPoints)
        .Required("needle", &Self::needle)
        .Required("direction", &Self::direction)
        .Field("movementSpeed", &Self::movementSpeed)
        .Field("speedMultiplier", &Self::speedMultiplier)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("minAngleToMove", &Self::minAngleToMove)
        .Required("mask", &Self::mask)
        .Field("radius", &Self::radius)
        .Required("hint", &Self::hint)
        .Field("peakForce", &Self::peakForce)
        .Field("maxAvailableForce", &Self::maxAvailableForce)
        .Field("forceReductionPerSecond", &Self::forceReductionPerSecond)
        .Field("sewSound", &Self::sewSound)
        .State("active", &Self::active)
        .State("currentForce", &Self::currentForce)
        .Operation("Activate", &Self::Activate)
        .Operation("AddForce", &Self::AddForce)
        .Operation("Deactivate", &Self::Deactivate);
}

void SewingMachine::Validate(ContentCheck& check) const {
    // `SetPath` takes the front of this list of children, so it must not be empty.
    check.Expect(wayPoints->ChildCount() > 0, "wayPoints needs a child for each point of the seam");
    check.Expect(wayPoints->IsWithin(*sweeter), "wayPoints must move with the cloth");
    check.Expect(minAngleToMove > 0, "minAngleToMove must be above 0, or the cloth only ever turns");
    check.Expect(movementSpeed > 0 && rotationSpeed > 0 && peakForce > 0,
                 "movementSpeed, rotationSpeed and peakForce must be above 0");
}

void SewingMachine::OnStart() {
    // Measured once, as the direction of sewing; `FixedMove` turns the cloth until the next point
    // lies that way.
    swettingDir_ = direction->Position() - needle->Position();
}

void SewingMachine::Activate(Ref<WaitTaskCure> cure) {
    SetPath();
    ShowHint();
    myTask_ = std::move(cure);
    active = true;
}

void SewingMachine::SetPath() {
    path_ = wayPoints->Children();
    target_ = path_.front();
    path_.erase(path_.begin());
}

void SewingMachine::AddForce(float force) {
    if (!active) {
        return;
    }
    FreezeTray(true);
    // Only a push from rest drops the hint. With a force of 90, a cap of 100 and a push of 20, the
    // force becomes 100.
    if (currentForce == 0) {
        HintProvider::DropHint();
    }
    currentForce = Min(currentForce + force, maxAvailableForce);
}

// The force as a share of the peak: 25 with a `peakForce` of 100 gives 0.25, so the cloth goes at
// a quarter of its full speeds.
float SewingMachine::GetMultiplier() const {
    return InverseLerp(0, peakForce, currentForce);
}

void SewingMachine::Deactivate() {
    if (!active) {
        return;
    }
    FreezeTray(false);
    currentForce = 0;
    // Cleared before `EndTask`, so that a call back into this method returns at once and the task
    // ends only once.
    active = false;
    // `ReduceForce` no longer runs once the machine is inactive, so the needle is stopped here.
    needleAnimation->SetEnabled(false);
    myTask_->EndTask();
    HintProvider::DropHint();
}

void SewingMachine::OnUpdate() {
    // Comes before the check of `active`, so that the sound also stops after `Deactivate` has set
    // the force to 0.
    if (currentForce != 0) {
        Sfx::Play(sewSound, /*dontRestart=*/true);
    } else {
        Sfx::Stop(sewSound);
    }
    if (!active) {
        return;
    }
    ReduceForce();
    if (currentForce == 0 && HintProvider::Instance && !HintProvider::Instance->IsActive()) {
        ShowHint();
    }
}

void SewingMachine::ReduceForce() {
    // The floor makes the force exactly 0 at rest, which the comparisons with 0 in `AddForce` and
    // `OnUpdate` rely on.
    currentForce = Max(currentForce - forceReductionPerSecond * Time::Delta(), 0.f);
    needleAnimation->SetEnabled(currentForce > kNeedleForce);
}

void SewingMachine::OnFixedStep() {
    if (active) {
        FixedMove();
    }
}

// True means that this step went into picking the next point. With two points, reaching the first
// makes the second the target, reaching the second leaves none, and the next fixed step then calls
// `Deactivate`.
bool SewingMachine::TakeNextOnArrival() {
    if (target_ && Distance(target_->Position(), needle->Position()) > kReachedDistance) {
        return false;
    }
    target_ = path_.empty() ? Ref<SceneObject>() : path_.front();
    if (!path_.empty()) {
        path_.erase(path_.begin());
    }
    return true;
}

void SewingMachine::FixedMove() {
    if (!target_ && path_.empty()) {
        Deactivate();
        return;
    }
    if (TakeNextOnArrival()) {
        return;
    }
    const Vec2 pivot = needle->Position();
    const Vec2 toTarget = target_->Position() - pivot;
    mask->AddPoint(pivot, radius);
    const float seconds = GetMultiplier() * Time::FixedStep();
    const float offCourse = SignedAngle(toTarget, swettingDir_);
    if (Abs(offCourse) < minAngleToMove) {
        // The needle stays, so the cloth moves the opposite way to bring the point under it.
        // `MoveTowards` does not overshoot, so the last step lands on the point.
        sweeter->SetPosition(sweeter->Position() - MoveTowards(Vec2{}, toTarget, movementSpeed * seconds));
        return;
    }
    Turn(MoveTowards(0.f, offCourse, rotationSpeed * seconds));
}

void SewingMachine::Move() {
    if ((!target_ && path_.empty()) || TakeNextOnArrival()) {
        return;
    }
    const Vec2 pivot = needle->Position();
    mask->AddPoint(pivot, radius);
    const float seconds = GetMultiplier() * Time::Delta();
    const Vec2 step = MoveTowards(Vec2{}, target_->Position() - pivot, movementSpeed * seconds);
    const float offCourse = step == Vec2{} ? 0 : SignedAngle(step, swettingDir_);
    const float turn = MoveTowards(0.f, offCourse, rotationSpeed * seconds);
    if (turn > minAngleToMove) {
        Turn(turn);
    } else {
        sweeter->SetPosition(sweeter->Position() - step);
    }
}

void SewingMachine::Turn(float turn) {
    // Position and rotation change by the same angle about the needle, so the spot of cloth under
    // it stays put.
    const Vec2 pivot = needle->Position();
    sweeter->SetPosition(pivot + (sweeter->Position() - pivot).Rotated(turn));
    sweeter->SetRotation(sweeter->Rotation() + turn);
}

void SewingMachine::ShowHint() const {
    if (HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(*hint);
    }
}

} // namespace wenla
