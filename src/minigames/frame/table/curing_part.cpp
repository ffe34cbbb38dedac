/*
 * Counts a stage's parts and ends the stage when it has enough. An application of the tool enters
 * through StartCure, which settles the zone; Apply then offers it to the zone's tasks, to
 * spawning, to removal and to passing, in that order. Tasks report later through PartReporter, and
 * these routes all lead to AddPart, which moves the progress bar and calls EndCure at the full
 * count. EndCure works once per stage and hands control back to the table.
 */
#include "minigames/frame/table/curing_part.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/highlights/high_light_controller.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/table/mini_game_progress_bar.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

#include <algorithm>

namespace wenla {

void CuringPart::Describe(TypeTable<CuringPart>& type) {
    type.Required("sequenceDropID", &CuringPart::sequenceDropID)
        .Field("count_Parts", &CuringPart::count_Parts)
        .Field("lastInTable", &CuringPart::lastInTable)
        .Field("canUseProgressBar", &CuringPart::canUseProgressBar)
        .Field("spawnObjects", &CuringPart::spawnObjects)
        .Field("backItemAfterStartAllCure", &CuringPart::backItemAfterStartAllCure)
        .Field("delCure", &CuringPart::delCure)
        .Field("justPass", &CuringPart::justPass)
        .Field("OnStartPart", &CuringPart::OnStartPart)
        .Field("onEndPart", &CuringPart::onEndPart)
        .State("ready", &CuringPart::ready)
        .State("count_Parts_Ready", &CuringPart::count_Parts_Ready);
}

MiniGamesWithTable& CuringPart::mGWT() {
    return *MiniGamesWithTable::inst();
}

float CuringPart::ShareOf(int parts) const {
    return static_cast<float>(parts) / static_cast<float>(Max(count_Parts, 1));
}

// A count of zero adds nothing and cannot end the stage, but it still checks whether the listed
// tasks are done.
void CuringPart::AddPart(int count) {
    if (ready) {
        return;
    }
    if (count != 0) {
        count_Parts_Ready += count;
        mGWT().SetProgressBarValue(ShareOf(count_Parts_Ready));
    }
    // A task that no longer exists counts as done. When all are done the bar goes to full, yet the
    // stage itself still waits for its count.
    const auto isDone = [](const Ref<Cure>& cure) { return !cure || cure->InteractionReady; };
    if (!curesThatAffectsParts.empty() &&
        std::all_of(curesThatAffectsParts.begin(), curesThatAffectsParts.end(), isDone)) {
        mGWT().SetProgressBarValue(1);
    }
    if (count != 0 && count_Parts_Ready >= count_Parts) {
        EndCure();
    }
}

void CuringPart::AddPartSafe(int count, bool canFinish) {
    if (count >= 0) {
        // With 3 of 5 parts in, a count of 4 is cut to 5 - 3 - 1 = 1, which leaves the stage at 4.
        AddPart(canFinish ? count : Clamp(count, 0, count_Parts - count_Parts_Ready - 1));
    }
}

void CuringPart::ChangeParts(int partsCount, Ref<Cure> cure, bool additive) {
    if (cure && !Contains(curesThatAffectsParts, cure)) {
        curesThatAffectsParts.push_back(cure);
    }
    count_Parts = additive ? count_Parts + partsCount : partsCount;
}

Callback<> CuringPart::PartReporter() {
    // The callback holds this stage's address, so the stage must not move in memory while a task
    // can still report.
    return {mGWT(), [this] { AddPart(1); }};
}

void CuringPart::EndCure() {
    // Set before the clean-up, so that a report or a second call made from within it returns at
    // once.
    if (std::exchange(ready, true)) {
        return;
    }
    HintProvider::DropHint();
    if (HighLightController::Instance) {
        HighLightController::Instance->DeactivateActiveZones();
    }
    // Walks a copy, so a clean-up that changes activeCures cannot upset the loop.
    for (const Ref<Cure>& cure : std::vector(activeCures)) {
        if (cure) {
            cure->DestroyObjectsOnExit();
        }
    }
    customEndCureAction();
    onEndPart.Raise();
    // Comes last because it moves the table to the next stage; the steps above still run with this
    // one as the current stage.
    mGWT().EndCurePart();
}

Ref<SceneObject> CuringPart::GetShowingObj() const {
    return spawnObjects.at(Random::Int(0, Count(spawnObjects)));
}

bool CuringPart::StartCure(Vec2 point, const GameCollider* zone) {
    zone = zone ? zone : mGWT().GetColliderFreeZone();
    if (!zone) {
        return false;
    }
    const bool accepted = Apply(point, *zone);
    // Written after Apply, which compares the zone with the one of the previous application.
    mGWT().lastZone = zone->zone;
    return accepted;
}

bool CuringPart::Apply(Vec2 point, const GameCollider& zone) {
    bool accepted = StartFirstWillingCure(zone);
    if (backItemAfterStartAllCure) {
        ReturnToolsOnceAllStarted();
    }
    if (!spawnObjects.empty()) {
        if (Spawn(point, zone)) {
            return true;
        }
        accepted = false;
    }
    if (delCure && RemoveSpawned(point, zone)) {
        return true;
    }
    if (justPass) {
        zone.ActivateZone();
        if (zone.zone != mGWT().lastZone) {
            AddPart(1);
        }
        return true;
    }
    return accepted;
}

bool CuringPart::StartFirstWillingCure(const GameCollider& zone) {
    for (const Ref<Cure>& cure : zone.GetCureMethods()) {
        cure->DoCure(PartReporter());
        // The task may have refused, or be gone after the call; only one that is now running is
        // recorded and ends the search.
        if (cure && cure->active) {
            activeCures.push_back(cure);
            ++count_Parts_start;
            return true;
        }
    }
    return false;
}

void CuringPart::ReturnToolsOnceAllStarted() {
    // Shows tasks started, not finished: the third of 4 gives 0.75. The bar never goes down, so
    // smaller shares from AddPart leave it there.
    mGWT().SetProgressBarValue(ShareOf(count_Parts_start));
    if (count_Parts_start != count_Parts) {
        return;
    }
    const Ref<GameItemOnScroll> inHand = mGWT().GetActiveGIOnS();
    mGWT().BackAllGIOns();
    backItemAfterStartAllCure = false;
    if (inHand) {
        inHand->locked = true;
    }
}

bool CuringPart::Spawn(Vec2 point, const GameCollider& zone) {
    // GetCureMethods has just switched off a zone without waiting tasks; this turns it on again
    // for the next application.
    zone.ActivateZone();
    if (zone.zone == colliderZoneName::FreeZone || !zone.collider ||
        mGWT().CheckCureColliderUnderPoint(point, false)) {
        return false;
    }
    mGWT().CreateObject(*GetShowingObj(), zone.collider->Owner(), point);
    AddPart(1);
    return true;
}

bool CuringPart::RemoveSpawned(Vec2 point, const GameCollider& zone) {
    zone.ActivateZone();
    const Ref<Collider> spawned = mGWT().CheckCureColliderUnderPoint(point, true);
    if (!spawned) {
        return false;
    }
    // Must be set before AddPart, which may end the stage and run this action to clear what is
    // left.
    customEndCureAction = {mGWT(), &MiniGamesWithTable::clearAllObjOnScene};
    mGWT().DestroyObjectFromEvent(spawned->Owner());
    AddPart(1);
    return true;
}

} // namespace wenla
