/*
 * Moves way point work from a dragged tool to the zones beneath it. Each frame `OnUpdate` collects
 * the colliders on the play zone layer, by `myContactZone` if there is one and otherwise by the
 * action point, and hands each `PassZone` to `CheckZone` or `CheckZoneWithCollider`. The zone does
 * the passing and returns a count, from which the tool decides on hints and particles. `Napkin`
 * replaces both checks to promote the task itself and to measure how much it has wiped.
 * `lastPosition_` links the frames, so that a mask can be rubbed along a line.
 */
#include "minigames/tasks/zones/pass_zone_interractable.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/masks/erasing_mask.h"
#include "minigames/tasks/task_helpers.h"
#include "minigames/tasks/zones/pass_zone.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

/// The share of a zone that one napkin can take.
constexpr float kNapkinCapacity = 0.3f;

} // namespace

void PassZoneInterractable::Describe(TypeTable<PassZoneInterractable>& type) {
    using Self = PassZoneInterractable;
    type.Base<DedicatedControlledItem>()
        .Field("actionPoint", &Self::actionPoint)
        .Field("myContactZone", &Self::myContactZone)
        .Field("interpolate", &Self::interpolate)
        .Field("particles", &Self::particles)
        .Field("spawnParticlesOnTouch", &Self::spawnParticlesOnTouch)
        .Field("onTouchSound", &Self::onTouchSound)
        .Field("particlesDelay", &Self::particlesDelay);
}

void PassZoneInterractable::OnLoaded() {
    // The code below uses `actionPoint` without a test, so it must be filled before the tool is
    // used.
    if (!actionPoint) {
        actionPoint = Owner();
    }
}

void PassZoneInterractable::OnStart() {
    taken = true;
    timeToPlayParticles_ = particlesDelay;
}

void PassZoneInterractable::Init(const PointerEvent& event) {
    DedicatedControlledItem::Init(event);
    // The first trace starts where the tool is picked up, and not at a position from an earlier
    // use.
    lastPosition_ = actionPoint->Position();
}

void PassZoneInterractable::OnUpdate() {
    timeToPlayParticles_ -= Time::Delta();
    touched_ = false;
    const std::vector<Ref<Collider>> hits = myContactZone
                                                ? Physics::Overlapping(*myContactZone, PlayZoneLayer())
                                                : Physics::AtPoint(actionPoint->Position(), PlayZoneLayer());
    for (const Ref<Collider>& hit : hits) {
        // `hit` is tested because working one zone can remove objects that are still in the list.
        if (const Ref<PassZone> zone = taken && hit ? hit->Get<PassZone>() : nullptr) {
            myContactZone ? CheckZoneWithCollider(*zone) : CheckZone(*zone);
        }
    }
    // While it works a zone, the mask's trace moves the last position on.
    if (!touched_) {
        lastPosition_ = actionPoint->Position();
    }
}

void PassZoneInterractable::CheckZone(PassZone& zone) {
    // A zone without a task belongs to no stage and can be worked at once.
    if (zone.cureToPass && !zone.cureToPass->IsOfCurrentStage()) {
        return;
    }
    // Keeps `OnUpdate` from moving `lastPosition_` on, so that the next line starts where the last
    // one ended.
    touched_ = true;
    PlayParticlesOnTouch();
    Reward(zone.CheckWayPoints(actionPoint->Position()));
    if (interpolate) {
        InterpolateMask(zone);
    }
}

// Neither tests the stage nor traces a line, and it leaves `touched_` false.
void PassZoneInterractable::CheckZoneWithCollider(PassZone& zone) {
    PlayParticlesOnTouch();
    Reward(zone.CheckWayPointsUsingCollider(*myContactZone));
}

void PassZoneInterractable::Reward(int passed) {
    if (passed > 0) {
        HintProvider::DropHint();
        PlayParticles();
    }
}

void PassZoneInterractable::InterpolateMask(const PassZone& contactZone) {
    // `lastPosition_` stays as it is here, so that small moves over a zone add up to one line.
    if (!HasMoved(lastPosition_, actionPoint->Position())) {
        return;
    }
    if (contactZone.mask) {
        std::vector<Vec2> line{lastPosition_, actionPoint->Position()};
        contactZone.mask->AddLine(line, contactZone.BrushRange());
    }
    lastPosition_ = actionPoint->Position();
}

void PassZoneInterractable::PlayParticlesOnTouch() {
    // The timer starts at `particlesDelay`, so a delay of 0.5 also holds back the first effect for
    // half a second.
    if (!spawnParticlesOnTouch || timeToPlayParticles_ > 0) {
        return;
    }
    Sfx::Play(onTouchSound, /*dontRestart=*/true);
    World::InstantiateAt(*spawnParticlesOnTouch, actionPoint->Position());
    timeToPlayParticles_ = particlesDelay;
}

void PassZoneInterractable::PlayParticles() {
    if (particles) {
        particles->Play();
    }
}

void Napkin::Describe(TypeTable<Napkin>& type) {
    type.Base<PassZoneInterractable>()
        .Field("dirtyParticle", &Napkin::dirtyParticle)
        .Field("clumpSound", &Napkin::clumpSound)
        .Field("durability", &Napkin::durability)
        .Operation("BreakNapkin", &Napkin::BreakNapkin);
}

// Once broken, the napkin no longer follows the finger.
void Napkin::MoveTo(Vec2 target) {
    if (!broken_) {
        PassZoneInterractable::MoveTo(target);
    }
}

void Napkin::ReturnItem() {
    // Sets the flag and reads its old value in one step, so a second call cannot play the sound or
    // destroy the object again.
    if (std::exchange(broken_, true)) {
        return;
    }
    Sfx::Play(clumpSound);
    PassZoneInterractable::ReturnItem();
    if (dirtyParticle) {
        World::InstantiateAt(*dirtyParticle, Position());
    }
    Owner().Destroy();
}

// Does not set `broken_` itself; that happens in `ReturnItem`. Nothing happens when no tool is
// active.
void Napkin::BreakNapkin() {
    if (const Ref<GameItemOnScroll> tool = MiniGamesWithTable::inst()->GetActiveGIOnS()) {
        tool->OnPointerUp({});
    }
}

void Napkin::CheckZone(PassZone& zone) {
    // Must come before the way points are checked, or those passed by this first touch would be
    // missing from the napkin's use.
    NoteFirstZone(zone);
    OnCheckingZone(zone, zone.CheckWayPoints(actionPoint->Position()));
    if (interpolate) {
        InterpolateMask(zone);
    }
}

void Napkin::CheckZoneWithCollider(PassZone& zone) {
    NoteFirstZone(zone);
    // Uses the test by position, so the way points need no colliders, unlike with the base tool.
    OnCheckingZone(zone, zone.CheckZoneWithColliderOverlapPoint(*myContactZone));
}

void Napkin::NoteFirstZone(const PassZone& zone) {
    // A share is never negative, so the starting value of -1 safely means that no zone was touched
    // yet. Later touches keep the first value.
    if (startedZoneCompetitionPercent_ < 0) {
        startedZoneCompetitionPercent_ = zone.CurrentCompletePercent();
    }
}

void Napkin::OnCheckingZone(const PassZone& zone, int passed) {
    if (passed == 0) {
        return;
    }
    if (const Ref<WaitTaskWithParts> task = zone.cureToPass.As<WaitTaskWithParts>()) {
        task->Promote(0, passed);
    }
    // On a fresh zone of 10 way points, 2 passed give 1 - 0.8 = 0.2 and the napkin lasts; 4 passed
    // give 1 - 0.6 = 0.4, above 0.3, and it breaks. On a zone found half done it starts from 0.5
    // and breaks once less than about 0.2 is left.
    if (startedZoneCompetitionPercent_ - zone.CurrentCompletePercent() > kNapkinCapacity) {
        BreakNapkin();
    }
    PlayParticles();
}

} // namespace wenla
