/*
 * Drives a laser dot over a list of targets and treats those it rests on. Activate adds a target
 * and lights the beam; the dot then moves by the stick through Steer, or by itself through
 * MoveToTarget, never by both. Each frame OnUpdate aims the gun, paints the beam and lets
 * ApplyPartToTart run down timeToApply for a target under the dot. When that runs out, EndTarget
 * closes the target, and ShutDown follows once the laser is no longer active.
 */
#include "minigames/tasks/laser/laser.h"

#include "engine/animation/animator_playback.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/toggle.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/laser/laser_stick.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr float kIdleBeamAlpha = 0.3f;
/// An automatic move stops this close to its target.
constexpr float kCloseEnough = 0.01f;

} // namespace

void Laser::Describe(TypeTable<Laser>& type) {
    type.Required("leftGun", &Laser::leftGun)
        .Required("rightGun", &Laser::rightGun)
        .Required("laserStartPoint", &Laser::laserStartPoint)
        .Required("dot", &Laser::dot)
        .Field("inactiveColor", &Laser::inactiveColor)
        .Field("activeColor", &Laser::activeColor)
        .Required("stick", &Laser::stick)
        .Required("laserZone", &Laser::laserZone)
        .Required("switchToggle", &Laser::switchToggle)
        .Field("xSpeed", &Laser::xSpeed)
        .Field("ySpeed", &Laser::ySpeed)
        .Field("timeToCompletePart", &Laser::timeToCompletePart)
        .Field("laserMoveSound", &Laser::laserMoveSound)
        .Field("standAnim", &Laser::standAnim)
        .State("Active", &Laser::Active)
        .State("inAutoMove", &Laser::inAutoMove)
        .Operation("Activate", &Laser::Activate)
        .Operation("SwitchAutoMove", &Laser::SwitchAutoMove);
}

void Laser::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(Get<LineRenderer>()), "needs a LineRenderer for its beam");
    // A speed of zero would leave an automatic move stuck on that axis.
    check.Expect(xSpeed > 0 && ySpeed > 0, "xSpeed and ySpeed must be above 0");
    // LaserOptic divides by it.
    check.Expect(timeToCompletePart > 0, "timeToCompletePart must be above 0");
    if (standAnim) {
        standAnim->ExpectParameters(check, {"Close"});
    }
}

void Laser::OnStart() {
    Aim();
    stick->onMove.Add(*this, &Laser::Steer);
    switchToggle->SetInteractable(true);
    switchToggle->onChanged.Add(*this, &Laser::SwitchAutoMove);
}

void Laser::Activate(Ref<Cure> target) {
    if (!target) {
        return;
    }
    targets.push_back(std::move(target));
    if (const Ref<MiniGamesWithTable> table = MiniGamesWithTable::inst();
        table && HasIndex(table->cureSequence, table->numberNeedItem)) {
        currentSequence = &table->CurrentCureSequence();
    }
    timeToApply = 0;
    dot->SetActive(true);
    Get<LineRenderer>()->SetEnabled(true);
}

void Laser::SwitchAutoMove(bool on) {
    inAutoMove = on;
    stick->SetBlock(on);
    if (on) {
        HintProvider::DropHint();
    } else {
        // MoveToTarget, which stops the sound on arrival, no longer runs in this mode.
        SoundMotor(false);
    }
}

void Laser::OnUpdate() {
    if (!Active()) {
        return;
    }
    if (inAutoMove) {
        MoveToTarget();
    }
    Aim();
    // Painted as idle first; a target under the dot then paints over it in the loop below.
    PaintBeam(inactiveColor, kIdleBeamAlpha);
    // A copy, because EndTarget takes targets off the list during the loop.
    for (const Ref<Cure>& target : std::vector(targets)) {
        ApplyPartToTart(*target);
    }
}

void Laser::MoveToTarget() {
    // The target added last is served first. Height is settled before the sideways move: for a
    // goal 1 up and 2 across, with both speeds at 1, the dot takes about one second up and then
    // two across.
    const Vec2 goal = targets.at(targets.size() - 1)->Position();
    const Vec2 from = dot->Position();
    Vec2 to = from;
    if (Abs(goal.y - from.y) > kCloseEnough) {
        to.y = MoveTowards(from.y, goal.y, ySpeed * Time::Delta());
    } else if (Abs(goal.x - from.x) > kCloseEnough) {
        to.x = MoveTowards(from.x, goal.x, xSpeed * Time::Delta());
    }
    dot->SetPosition(to);
    SoundMotor(to != from);
}

void Laser::Steer(Vec2 direction) {
    if (!Active() || inAutoMove) {
        return;
    }
    // Decided before the zone test, so the motor is heard even while the edge holds the dot.
    SoundMotor(direction != Vec2{});
    const Vec2 to = dot->Position() + direction * Vec2{xSpeed, ySpeed} * Time::Delta();
    // The step is tested as a whole, so a diagonal push over the edge moves neither axis.
    if (laserZone->Contains(to)) {
        dot->SetPosition(to);
        Aim();
    }
}

void Laser::SoundMotor(bool moving) const {
    if (moving) {
        Sfx::Play(laserMoveSound, /*dontRestart=*/true);
    } else {
        Sfx::Stop(laserMoveSound);
    }
}

void Laser::Aim() const {
    const Vec2 spot = dot->Position();
    leftGun->SetEnabled(spot.x <= 0);
    rightGun->SetEnabled(spot.x > 0);
    // Turns by a difference, not to an absolute angle: with the start point at 10 degrees and the
    // dot at 25 it adds 15, and once they are in line it adds nothing.
    Owner().SetRotation(Owner().Rotation() +
                        SignedAngle(laserStartPoint->Position() - Position(), spot - Position()));
    // Read after the turn, which carries laserStartPoint along if it hangs from the owner.
    Get<LineRenderer>()->SetWorldPoints({laserStartPoint->Position(), spot});
}

void Laser::PaintBeam(const std::vector<Color>& gradient, float alpha) const {
    LineRenderer& beam = *Get<LineRenderer>();
    beam.gradient = gradient;
    beam.SetAlpha(alpha);
}

void Laser::ApplyPartToTart(Cure& target) {
    if (!target.active || !target.myCollider->Contains(dot->Position())) {
        target.PointerLeftTarget.Raise();
        return;
    }
    PaintBeam(activeColor, 1);
    // One countdown serves all the targets. It is not reset when the dot moves off, so treatment
    // resumes where it stopped.
    timeToApply -= Time::Delta();
    target.PointerOnTarget.Raise();
    if (timeToApply < 0) {
        EndTarget(target);
        SetTimeToApply();
    } else {
        OnTreating(target);
    }
}

// Every target that has no contact time left ends with it, so a target authored with none ends with the
// first one treated; only the last of those leaves the list.
void Laser::EndTarget(Cure& target) {
    // Marks this target as done for the loop below, which goes by contact time.
    target.contactTime = 0;
    Ref<Cure> last;
    for (const Ref<Cure>& each : std::vector(targets)) {
        if (!each || each->contactTime > 0) {
            continue;
        }
        // Other kinds of cure are just made inactive.
        if (auto* waiting = dynamic_cast<WaitTaskCure*>(&*each)) {
            waiting->EndTask();
        }
        each->active = false;
        last = each;
    }
    if (last) {
        RemoveFirst(targets, &*last);
    }
    if (!Active()) {
        ShutDown();
    }
}

void Laser::ShutDown() {
    dot->SetActive(false);
    Get<LineRenderer>()->SetEnabled(false);
    currentSequence = nullptr;
    // Called directly, so that the stick is freed and the motor silenced whether or not SetOn
    // raises onChanged.
    SwitchAutoMove(false);
    switchToggle->SetOn(false);
    if (standAnim) {
        standAnim->SetTrigger("Close");
    }
}

// The last part comes with the target's end.
void LaserOptic::OnTreating(Cure& target) {
    // A target of another type makes this cast throw std::bad_cast.
    auto& task = dynamic_cast<WaitTaskWithParts&>(target);
    const WaitTaskWithParts::WaitTaskPart& part = task.taskParts.at(0);
    // With a timeToCompletePart of 4, a timeToApply of 1 and 5 parts, 0.75 * 5 = 3.75 makes 3
    // parts due.
    const int due = FloorToInt((1 - timeToApply / timeToCompletePart) * static_cast<float>(part.partCount));
    // Adds at most one part a call, so after a long frame the count catches up over the next ones.
    if (part.completedParts < Min(due, part.partCount - 1)) {
        task.Promote(0, 1);
    }
}

} // namespace wenla
