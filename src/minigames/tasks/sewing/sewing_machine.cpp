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
/// Well above what rounding leaves after the cloth has turned, or the needle could circle a point for ever.
constexpr float kReachedDistance = 0.001f;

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
    check.Expect(wayPoints->ChildCount() > 0, "wayPoints needs a child for each point of the seam");
    check.Expect(wayPoints->IsWithin(*sweeter), "wayPoints must move with the cloth");
    check.Expect(minAngleToMove > 0, "minAngleToMove must be above 0, or the cloth only ever turns");
    check.Expect(movementSpeed > 0 && rotationSpeed > 0 && peakForce > 0,
                 "movementSpeed, rotationSpeed and peakForce must be above 0");
}

void SewingMachine::OnStart() {
    swettingDir_ = direction->Position() - needle->Position();
}

void SewingMachine::Activate(Ref<WaitTaskCure> cure) {
    path_ = wayPoints->Children();
    ShowHint();
    myTask_ = std::move(cure);
    active = true;
}

void SewingMachine::AddForce(float force) {
    if (!active) {
        return;
    }
    FreezeTray(true);
    if (currentForce == 0) {
        HintProvider::DropHint();
    }
    currentForce = Min(currentForce + force, maxAvailableForce);
}

float SewingMachine::GetMultiplier() const {
    return InverseLerp(0, peakForce, currentForce);
}

void SewingMachine::Deactivate() {
    if (!active) {
        return;
    }
    FreezeTray(false);
    currentForce = 0;
    active = false;
    needleAnimation->SetEnabled(false);
    myTask_->EndTask();
    HintProvider::DropHint();
}

void SewingMachine::OnUpdate() {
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
    currentForce = Max(currentForce - forceReductionPerSecond * Time::Delta(), 0.f);
    needleAnimation->SetEnabled(currentForce > kNeedleForce);
}

void SewingMachine::OnFixedStep() {
    if (!active) {
        return;
    }
    if (path_.empty()) {
        Deactivate();
        return;
    }
    const Vec2 toTarget = path_.front()->Position() - needle->Position();
    if (toTarget.Length() <= kReachedDistance) {
        path_.erase(path_.begin());
    } else {
        FixedMove(toTarget);
    }
}

void SewingMachine::FixedMove(Vec2 toTarget) {
    const Vec2 pivot = needle->Position();
    mask->AddPoint(pivot, radius);
    const float seconds = GetMultiplier() * Time::FixedStep();
    const float offCourse = SignedAngle(toTarget, swettingDir_);
    if (Abs(offCourse) < minAngleToMove) {
        sweeter->SetPosition(sweeter->Position() - MoveTowards(Vec2{}, toTarget, movementSpeed * seconds));
        return;
    }
    const float turn = MoveTowards(0.f, offCourse, rotationSpeed * seconds);
    sweeter->SetPosition(pivot + (sweeter->Position() - pivot).Rotated(turn));
    sweeter->SetRotation(sweeter->Rotation() + turn);
}

void SewingMachine::ShowHint() const {
    if (HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(*hint);
    }
}

} // namespace wenla
