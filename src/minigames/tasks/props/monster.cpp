/*
 * Moves monsters between places at random and plays their end. The controller draws a place from
 * its pool of free ones and hands it to a monster together with a handler. OnUpdate walks the
 * monster there and calls the handler on arrival, which draws the next place, so the walk sustains
 * itself without the controller having an update of its own. The flag stopped halts the walk and
 * keeps the target, so a monster that is let go again carries on to the same place.
 */
#include "minigames/tasks/props/monster.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kVanishSeconds = 2;
constexpr float kSetOffSeconds = 2;

} // namespace

void Monster::Describe(TypeTable<Monster>& type) {
    type.Required("anim", &Monster::anim)
        .Field("speed", &Monster::speed)
        .Required("deadParticles", &Monster::deadParticles)
        .Required("monsterBody", &Monster::monsterBody)
        .Field("dieSound", &Monster::dieSound)
        .State("stopped", &Monster::stopped)
        .Operation("SetMonsterOnTarget", &Monster::SetMonsterOnTarget)
        .Operation("SetMonsterUnTarget", &Monster::SetMonsterUnTarget)
        .Operation("DeadMonster", &Monster::DeadMonster);
}

void Monster::SetStatus(monsterStatus status) {
    status_ = status;
    stopped = status == monsterStatus::scary;
    anim->SetBool("Scary", stopped);
}

// Also clears stopped, which is true from the start, so the first target is what sets a monster
// going.
void Monster::SetMonsterTarget(Vec2 target, Callback<> onTargetReach) {
    monsteReachTarget_ = std::move(onTargetReach);
    moveTarget = target;
    stopped = false;
}

void Monster::OnUpdate() {
    // One that is let go before it has been given a place stays where it is.
    if (stopped || !monsteReachTarget_) {
        return;
    }
    // The step is scaled by the frame time: at speed 1 a frame of 0.02 seconds moves it 0.02
    // units, and MoveTowards doesn't overshoot the target.
    Owner().SetPosition(MoveTowards(Position(), moveTarget, speed * Time::Delta()));
    if (Distance(Position(), moveTarget) < kArrivalDistance) {
        // A copy, since the handler gives it a new one.
        const Callback<> reached = monsteReachTarget_;
        reached();
    }
}

// Only the body goes at once. The object itself stays active for kVanishSeconds more and is then
// switched off, not destroyed.
void Monster::DeadMonster() {
    Sfx::PlayClone(dieSound);
    deadParticles->Owner().SetActive(true);
    monsterBody->SetActive(false);
    StartRoutine(WaitTime(kVanishSeconds, [this] { Owner().SetActive(false); }));
}

Routine Monster::WaitTime(float time, Callback<> OnTimeEnd) {
    co_await Seconds(time);
    OnTimeEnd();
}

void MonstersController::Describe(TypeTable<MonstersController>& type) {
    type.Required("monsters", &MonstersController::monsters)
        .Required("moveTargets", &MonstersController::moveTargets);
}

void MonstersController::OnStart() {
    FreeAllTarget();
    CallAfter(kSetOffSeconds, [this] { InitMonsers(); });
}

void MonstersController::InitMonsers() {
    for (const Ref<Monster>& monster : monsters) {
        InitMonster(*monster);
    }
}

// Draws without putting back. With three places and two monsters, the first two draws leave one,
// the next arrival takes it, and the one after finds the pool empty and refills it with all three.
// After a refill a monster may draw the place it stands on, and then simply draws again. There
// must be at least one move target.
void MonstersController::InitMonster(Monster& monster) {
    CheckMoveTargetAccess();
    const auto drawn = freeTarget_.begin() + Random::Int(0, Count(freeTarget_));
    // Read before the erase, which makes the iterator invalid.
    const Vec2 target = (*drawn)->Position();
    freeTarget_.erase(drawn);
    // The monster stores this handler, so its reference to the monster can't outlive it; the
    // controller may go first, hence the tested Ref.
    monster.SetMonsterTarget(target, [self = Ref<MonstersController>(*this), &monster] {
        if (self) {
            self->InitMonster(monster);
        }
    });
}

// Appends without clearing, so a call while places are still free would list those twice.
void MonstersController::FreeAllTarget() {
    freeTarget_.insert(freeTarget_.end(), moveTargets.begin(), moveTargets.end());
}

void MonstersController::CheckMoveTargetAccess() {
    if (freeTarget_.empty()) {
        FreeAllTarget();
    }
}

} // namespace wenla
