/*
 * Runs a task from its start to its report with a single routine. `StartCure` marks it active and
 * launches `WaitForEndCure`, which sleeps until `EndTask` sets `taskCompleted` and then reports.
 */
#include "minigames/frame/cures/wait_task_cure.h"

#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

void WaitTaskCure::Describe(TypeTable<WaitTaskCure>& type) {
    type.Base<Cure>()
        .Field("onCureStart", &WaitTaskCure::onCureStart)
        .Field("hideInHandItem", &WaitTaskCure::hideInHandItem)
        .Field("endCurePlayTime", &WaitTaskCure::endCurePlayTime)
        .State("taskCompleted", &WaitTaskCure::taskCompleted)
        .Operation("EndTask", &WaitTaskCure::EndTask);
}

void WaitTaskCure::DoCure(Callback<> onResult) {
    // A task without a collider accepts the offer without any tool over it.
    if (!taskCompleted && (!myCollider || IsActionPointerUnderMe())) {
        StartCure(std::move(onResult));
    }
}

void WaitTaskCure::StartCure(Callback<> onResult) {
    if (active) {
        return;
    }
    ReplaceEndCallback(std::move(onResult));
    // Clears an earlier completion, so a direct call can run a finished task again although
    // `DoCure` would refuse it.
    taskCompleted = false;
    active = true;
    if (hideInHandItem) {
        gIOnScroll = mGWT().GetActiveGIOnS();
        if (gIOnScroll) {
            gIOnScroll->HideItemInGame(true);
        }
    }
    // Must follow `active = true`: the loop in `TouchTaskZoneSound` ends as soon as it finds the
    // task inactive.
    onCureStart.Raise();
    MiniGamesWithTable::corRunner().StartRoutine(WaitForEndCure());
}

Routine WaitTaskCure::WaitForResult() {
    co_await Until([this] { return taskCompleted; });
    InteractionReady = true;
    // Contact routines stop here, before `endCurePlayTime` has passed and the end is reported.
    active = false;
    OnCureResult.Raise();
    co_await Seconds(endCurePlayTime);
}

Routine WaitTaskCure::WaitForEndCure() {
    co_await WaitForResult();
    OnEndCure.Raise();
    PlayDoneEffects();
    ShowHiddenTool();
}

void WaitTaskCure::ShowHiddenTool() const {
    if (gIOnScroll) {
        gIOnScroll->HideItemInGame(false);
    }
}

} // namespace wenla
