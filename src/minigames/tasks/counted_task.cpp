/*
 * Gives counted tasks their defaults, their timing and a two-step start. `Accept` stores the
 * callback and tool and marks the task active; `Run` then announces the start and launches the
 * wait for the end.
 */
#include "minigames/tasks/counted_task.h"

#include "engine/physics/collider.h"
#include "engine/types/content_check.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/task_rules.h"

namespace wenla {

void CountedTask::OnLoaded() {
    if (!myCollider) {
        myCollider = Get<Collider>();
    }
    // `FirstPart` and `SliceOf` read `taskParts` with `at`, which throws on an empty list.
    if (taskParts.empty()) {
        taskParts.emplace_back();
    }
}

float CountedTask::SliceOf(float seconds, int part) const {
    // With 6 seconds and a `partCount` of 3, a slice is 2 seconds. A count below 1 is taken as 1,
    // which avoids dividing by zero.
    return seconds / static_cast<float>(Max(taskParts.at(part).partCount, 1));
}

Vec2 CountedTask::ToolPoint() const {
    return gIOnScroll->Trans().position();
}

void CountedTask::Accept(Callback<> onResult, Ref<GameItemOnScroll> tool) {
    ReplaceEndCallback(std::move(onResult));
    active = true;
    gIOnScroll = std::move(tool);
}

void CountedTask::Run(Component& host) {
    onCureStart.Raise();
    host.StartRoutine(WaitForEndCure());
}

Ref<GameItemOnScroll> CountedTask::StageTool() const {
    const Ref<GameItemOnScroll> inHand = mGWT().GetActiveGIOnS();
    return inHand ? inHand : mGWT().GetGIONS(SequenceID());
}

void CountedTask::ExpectPartCounts(ContentCheck& check) const {
    for (const WaitTaskPart& part : taskParts) {
        check.Expect(part.partCount > 0, "each of taskParts needs a partCount above 0");
    }
}

} // namespace wenla
