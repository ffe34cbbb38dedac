/*
 * Cross-fades blots of cream into a smooth layer while the finger rubs, on top of the spreading
 * task's progress. `OnStart` gathers both sets of sprites, `StartCure` takes over the blots'
 * alpha, `OnUpdate` fades them, and `OnResult` clears up. The multi-zone task replaces only the
 * drag handling, and limits how long one area can go on earning progress.
 */
#include "minigames/tasks/drag/cream_drag_task.h"

#include "engine/animation/animator_playback.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/task_helpers.h"

namespace wenla {

namespace {

std::vector<Ref<SpriteRenderer>> SpriteOfEachChild(const Ref<SceneObject>& parent, Search search) {
    std::vector<Ref<SpriteRenderer>> sprites;
    // A null parent gives an empty list. Children without a matching sprite are skipped, so a
    // position in the list need not be the child's index.
    for (int index = 0; parent && index < parent->ChildCount(); ++index) {
        if (const Ref<SpriteRenderer> sprite = parent->Child(index).FindBelow<SpriteRenderer>(search)) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

} // namespace

void CreamDragTask::Describe(TypeTable<CreamDragTask>& type) {
    type.Base<SpreadingTask>()
        .Field("creamBlotParent", &CreamDragTask::creamBlotParent)
        .Field("smoothCreamParent", &CreamDragTask::smoothCreamParent)
        .Field("hideSmearedCream", &CreamDragTask::hideSmearedCream)
        .Field("hidingTime", &CreamDragTask::hidingTime)
        .Field("useActionPoint", &CreamDragTask::useActionPoint);
}

void CreamDragTask::OnStart() {
    SpreadingTask::OnStart();
    OnCureResult.Add(*this, &CreamDragTask::OnResult);
    creamBlots_ = SpriteOfEachChild(creamBlotParent, Search::IncludeInactive);
    smoothCreams_ = SpriteOfEachChild(smoothCreamParent, Search::ActiveOnly);
}

void CreamDragTask::StartCure(Callback<> onResult) {
    // A second call while the task is active changes nothing, and its callback is not taken.
    if (active) {
        return;
    }
    SpreadingTask::StartCure(std::move(onResult));
    // From here on their alpha is this task's.
    for (const Ref<SpriteRenderer>& blot : creamBlots_) {
        if (const Ref<Animator> animator = blot ? blot->Get<Animator>() : nullptr) {
            // An animator left running could write over the alpha that `ChangeColor` sets.
            animator->SetEnabled(false);
        }
    }
}

void CreamDragTask::OnTouchDown(Vec2 position) {
    // Returns before the base call, so a press without a tool begins no drag.
    if (useActionPoint && !mGWT().GetActiveGIOnS()) {
        return;
    }
    if (!dragging && myCollider && myCollider->Contains(mGWT().ScreenToWorld(position))) {
        StartHands();
    }
    SpreadingTask::OnTouchDown(position);
}

void CreamDragTask::OnUpdate() {
    // The fade goes by frames, not by drag events: `overlapd` holds the answer of the last drag,
    // so it can continue while the finger rests.
    if (IsWorking() && overlapd) {
        ChangeColor();
    }
}

void CreamDragTask::ChangeColor() {
    for (const Ref<SpriteRenderer>& cream : smoothCreams_) {
        FadeTowards(cream, targetAlpha, RevealSpeed);
    }
    for (const Ref<SpriteRenderer>& blot : creamBlots_) {
        // The blots head for the opposite of the layer: a `targetAlpha` of 0.75 takes them towards
        // 0.25.
        FadeTowards(blot, 1 - targetAlpha, RevealSpeed);
    }
}

void CreamDragTask::OnResult() {
    HideHands();
    if (creamBlotParent) {
        creamBlotParent->Destroy();
    }
    for (const Ref<SpriteRenderer>& cream : smoothCreams_) {
        if (hideSmearedCream && cream) {
            SoakIn(*cream, hidingTime);
        }
    }
}

void CreamDragTask::DestroyObjectsOnExit() {
    for (const Ref<SceneObject>& object : destroyObjOnEnd) {
        // The animators have to go before the base call, or they could hold the alpha against its
        // fade.
        if (const Ref<Animator> animator = object ? object->Get<Animator>() : nullptr) {
            animator->SetEnabled(false);
            animator->Destroy();
        }
    }
    SpreadingTask::DestroyObjectsOnExit();
}

void MultiZoneCreamDragTask::Describe(TypeTable<MultiZoneCreamDragTask>& type) {
    type.Base<CreamDragTask>()
        .Required("zoneColliders", &MultiZoneCreamDragTask::zoneColliders)
        .Field("percentInRow", &MultiZoneCreamDragTask::percentInRow);
}

// Where areas overlap, the first in the list wins. A point outside them all gives an empty `Ref`.
Ref<Collider> MultiZoneCreamDragTask::ZoneAt(Vec2 point) const {
    for (const Ref<Collider>& zone : zoneColliders) {
        if (zone && zone->Contains(point)) {
            return zone;
        }
    }
    return {};
}

void MultiZoneCreamDragTask::OnDraggingZone(Vec2 direction, Vec2 position) {
    if (!dragging || !active) {
        return;
    }
    // `FollowFinger` returns the previous point, so the area is the one where this movement began.
    const Ref<Collider> zone = ZoneAt(FollowFinger(position));
    overlapd = static_cast<bool>(zone);
    if (direction == Vec2{} || !zone) {
        return;
    }
    // With a limit of 4 and one pass per event, an area's points go 0, 2, 4, 6: four passes, then
    // it is refused until another area has had one. A single area has no limit.
    const bool allowed =
        zoneColliders.size() == 1 || zone != lastTriggeredZone_ || pointsInRow_ <= maxPointsInRow();
    if (!allowed || timeRemains > 0) {
        // Also runs for a refused area, which keeps `lastDragTime_` current. Time spent there can
        // finish the running slice but earns no pass.
        SpendTime();
        return;
    }
    for (int passes = PassesDue(0); passes > 0 && FirstPart().PartRemains() > 0; --passes) {
        OnTimeDragDone();
        ProgressZoneState(zone);
    }
}

void MultiZoneCreamDragTask::ProgressZoneState(const Ref<Collider>& zone) {
    // The first pass on a new area sets 0, not 2, so even a limit of 0 allows two passes in a row.
    pointsInRow_ = zone == lastTriggeredZone_ ? pointsInRow_ + 2 : 0;
    lastTriggeredZone_ = zone;
}

} // namespace wenla
