/*
 * Arms a set of small targets and counts them as they are hit. StartPoints makes itself the owner
 * of each target and calls ActiveCure; a hit goes through the target's OnActionPointEnter, which
 * starts the owner's CountPartAfter. WatchCompletion polls the count and, at the wanted share,
 * hits the remaining targets by the same path.
 */
#include "minigames/tasks/points/cure_many_little_points.h"

#include "engine/animation/animator_playback.h"
#include "engine/physics/collider.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

void LittleCurePoint::Describe(TypeTable<LittleCurePoint>& type) {
    type.Base<Cure>()
        .Field("timeCure", &LittleCurePoint::timeCure)
        .Field("dontHide", &LittleCurePoint::dontHide)
        .State("completed", &LittleCurePoint::completed)
        .Operation("CompletePart", &LittleCurePoint::CompletePart);
}

void LittleCurePoint::OnStart() {
    // Follows the current state instead of switching off, so a target armed before its start stays
    // armed.
    myCollider->SetEnabled(active);
}

void LittleCurePoint::ActiveCure() {
    active = true;
    mGWT().AddObjToCureObjInScene(Owner());
    myCollider->SetEnabled(true);
    if (useGIonsActoinPoint) {
        StartContactRoutine();
    }
}

void LittleCurePoint::OnPointerEnter(const PointerEvent&) {
    if (!useGIonsActoinPoint && !mGWT().GetActiveGIOnS()) {
        OnActionPointEnter();
    }
}

void LittleCurePoint::OnActionPointEnter() {
    if (!active || completed) {
        return;
    }
    completed = true;
    active = false;
    // The wait is the owner's routine, as the target itself may be destroyed after the same
    // timeCure. StartPoints therefore sets myOwner before it arms a target.
    MiniGamesWithTable::corRunner().StartRoutine(myOwner->CountPartAfter(timeCure));
    if (dontHide) {
        if (const Ref<Animator> animator = Get<Animator>()) {
            animator->SetTrigger("Hide");
        }
        myCollider->SetEnabled(false);
    } else {
        mGWT().DestroyObject(Owner(), timeCure);
    }
    // Raised at the hit; the owner's count and its OnEndCure follow timeCure seconds later.
    OnCureResult.Raise();
}

void CureManyLittlePoints::Describe(TypeTable<CureManyLittlePoints>& type) {
    using Self = CureManyLittlePoints;
    type.Base<Cure>()
        .Field("parts", &Self::parts)
        .Field("endHideObj", &Self::endHideObj)
        .Field("completitionPercent", &Self::completitionPercent)
        .State("countReady", &Self::countReady)
        .State("startAllParts", &Self::startAllParts)
        .State("checkingParts", &Self::checkingParts)
        .Operation("CompleteLeastParts", &Self::CompleteLeastParts)
        .Operation("AllPartsIsReady", &Self::AllPartsIsReady);
}

void CureManyLittlePoints::OnLoaded() {
    if (parts.empty()) {
        parts = Owner().FindAllBelow<LittleCurePoint>(Search::IncludeInactive);
    }
}

void CureManyLittlePoints::Validate(ContentCheck& check) const {
    check.Expect(!parts.empty(), "needs LittleCurePoints, below it or in parts");
    PointCure::Validate(check);
}

float CureManyLittlePoints::completedPercent() const {
    // parts is not shortened when targets go, so the divisor stays the same. An empty list gives 0
    // / 1 = 0.
    return static_cast<float>(countReady) / static_cast<float>(Max(Count(parts), 1));
}

void CureManyLittlePoints::DoCure(Callback<> onResult) {
    if (!active) {
        StartPoints(std::move(onResult));
    }
}

void CureManyLittlePoints::StartPoints(Callback<> onResult) {
    ReplaceEndCallback(std::move(onResult));
    active = true;
    if (completedPercent() < 1) {
        checkingParts = true;
        mGWT().StartRoutine(WatchCompletion());
    }
    if (std::exchange(startAllParts, true)) {
        return;
    }
    for (const Ref<LittleCurePoint>& part : parts) {
        part->myOwner = this;
        part->ActiveCure();
    }
}

Routine CureManyLittlePoints::WatchCompletion() {
    for (; IsAlive() && checkingParts; co_await NextFrame()) {
        // With 8 targets and a share of 0.75, the sixth count gives 6 / 8 and the last two are hit
        // now. They still count only after their own timeCure.
        if (completedPercent() >= completitionPercent) {
            checkingParts = false;
            CompleteLeastParts();
        }
    }
}

void CureManyLittlePoints::CompleteLeastParts() {
    for (const Ref<LittleCurePoint>& part : parts) {
        // Targets that are gone are skipped here, and those already hit ignore the call.
        if (part) {
            part->CompletePart();
        }
    }
}

Routine CureManyLittlePoints::CountPartAfter(float seconds) {
    co_await Seconds(seconds);
    // Equal once, at the last target, so the closing work runs once. OnEndCure is raised for each
    // target, to match the number that PartsReported gives.
    if (++countReady == Count(parts)) {
        active = false;
        AllPartsIsReady();
    }
    OnEndCure.Raise();
}

void CureManyLittlePoints::AllPartsIsReady() {
    PlayDoneEffects();
    for (const Ref<SceneObject>& object : endHideObj) {
        mGWT().DestroyObjectFromEvent(object);
    }
}

} // namespace wenla
