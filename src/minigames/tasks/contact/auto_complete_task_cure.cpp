/*
 * Waits out timeForTask frame by frame, or less if taskCompleted is set meanwhile, then raises the
 * result, and after endCurePlayTime the end.
 */
#include "minigames/tasks/contact/auto_complete_task_cure.h"

#include "engine/core/clock.h"
#include "engine/types/type_table.h"

namespace wenla {

void AutoCompleteTaskCure::Describe(TypeTable<AutoCompleteTaskCure>& type) {
    type.Base<WaitTaskCure>().Field("timeForTask", &AutoCompleteTaskCure::timeForTask);
}

Routine AutoCompleteTaskCure::WaitForEndCure() {
    for (float left = timeForTask; left > 0 && !taskCompleted; left -= Time::Delta()) {
        co_await NextFrame();
    }
    active = false;
    taskCompleted = true;
    // Listeners already find the task inactive and completed.
    OnCureResult.Raise();
    co_await Seconds(endCurePlayTime);
    OnEndCure.Raise();
    PlayDoneEffects();
    ShowHiddenTool();
}

} // namespace wenla
