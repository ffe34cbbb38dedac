/*
 * Lets held tools show that they work: one through an animator flag, one by leaving particles, one
 * by painting on a mask. The animated tool rechecks the active tasks of the current sequence with
 * each move, and clears its flag when it is not taken or is returned. The brush works every frame
 * from the last point that it accepted.
 */
#include "minigames/tasks/props/working_tools.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/masks/erasing_mask.h"

namespace wenla {

namespace {

constexpr std::string_view kWorking = "IsActive";

} // namespace

void AnimatedContactControlledItem::Describe(TypeTable<AnimatedContactControlledItem>& type) {
    type.Base<DedicatedControlledItem>().Required("animator", &AnimatedContactControlledItem::animator);
}

void AnimatedContactControlledItem::MoveTo(Vec2 target) {
    // The base moves the tool first, so that the check sees it in its new place.
    DedicatedControlledItem::MoveTo(target);
    if (taken) {
        CheckZone();
    } else {
        animator->SetBool(kWorking, false);
    }
}

void AnimatedContactControlledItem::CheckZone() {
    for (const Ref<Cure>& cure : MiniGamesWithTable::inst()->CurrentCureSequence().activeCures) {
        const bool working = cure && cure->active && cure->IsActionPointerUnderMe();
        animator->SetBool(kWorking, working);
        // Stops at the first match, since the next task would overwrite the flag: with no, yes, no
        // it must stay true. An empty list leaves the flag as it was.
        if (working) {
            return;
        }
    }
}

void AnimatedContactControlledItem::ReturnItem() {
    DedicatedControlledItem::ReturnItem();
    animator->SetBool(kWorking, false);
}

void GelControlledItem::Describe(TypeTable<GelControlledItem>& type) {
    type.Base<PassZoneInterractable>()
        .Required("particlesTemplate", &GelControlledItem::particlesTemplate)
        .Operation("SpawnParticles", &GelControlledItem::SpawnParticles);
}

void GelControlledItem::SpawnParticles() {
    // Each call makes one more copy, and nothing here removes them.
    World::InstantiateAt(*particlesTemplate, actionPoint->Position());
}

void Brush::Describe(TypeTable<Brush>& type) {
    type.Required("HeightMap", &Brush::HeightMap)
        .Required("fingertr", &Brush::fingertr)
        .Required("hIdeGraphics", &Brush::hIdeGraphics)
        .Operation("Draw", &Brush::Draw)
        .Operation("MoveToZero", &Brush::MoveToZero);
}

void Brush::Draw() {
    const Vec2 point = fingertr->Position();
    // A point outside is ignored, not cleared, so the brush goes on painting at the last point
    // inside. Without an area no point is ever accepted, and nothing is painted.
    if (hIdeGraphics && hIdeGraphics->Contains(point)) {
        drawPosition_ = point;
    }
    if (HeightMap && drawPosition_) {
        HeightMap->AddPoint(*drawPosition_);
    }
}

} // namespace wenla
