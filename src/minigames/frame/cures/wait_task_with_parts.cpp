/*
 * Keeps a stage's count in step with the work done in this task's parts. `InitTaskParts` announces
 * the total, `Promote` reports progress as it happens, and `EndTask` notes what is still open so
 * that `WaitForEndCure` can add it before the final report. The stage is looked up by sequence id
 * on each use.
 */
#include "minigames/frame/cures/wait_task_with_parts.h"

#include "engine/core/log.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

void WaitTaskWithParts::WaitTaskPart::Describe(TypeTable<WaitTaskPart>& type) {
    type.Field("partCount", &WaitTaskPart::partCount)
        .Field("OnPartComplete", &WaitTaskPart::OnPartComplete)
        .State("completedParts", &WaitTaskPart::completedParts);
}

float WaitTaskWithParts::WaitTaskPart::Share() const {
    // Three of four parts give 0.75. The test also keeps an empty part from dividing by zero.
    return partCount > 0 ? static_cast<float>(completedParts) / static_cast<float>(partCount) : 1;
}

void WaitTaskWithParts::Describe(TypeTable<WaitTaskWithParts>& type) {
    using Self = WaitTaskWithParts;
    type.Base<WaitTaskCure>()
        .Field("taskParts", &Self::taskParts)
        .Field("additive", &Self::additive)
        .Field("disableProgressBarOnEnd", &Self::disableProgressBarOnEnd)
        .Field("needWaitGaimeItemRelease", &Self::needWaitGaimeItemRelease)
        .Field("debugLog", &Self::debugLog)
        .Operation("InitTaskParts", &Self::InitTaskParts);
}

CuringPart& WaitTaskWithParts::Stage() const {
    CuringPart* stage = mGWT().GetSequenceByID(SequenceID());
    // A wrong sequence id stops here with its name instead of failing later on a null stage.
    if (!stage) {
        throw std::logic_error(Format("there is no stage '{}' to report to", SequenceID()));
    }
    return *stage;
}

void WaitTaskWithParts::InitTaskParts() {
    int sum = 0;
    for (const WaitTaskPart& part : taskParts) {
        sum += part.partCount;
    }
    // An additive task sends only what is new: after announcing 5, a sum grown to 8 adds 3.
    const int parts = additive ? sum - addedParts_ : sum;
    addedParts_ += parts;
    Stage().ChangeParts(parts, this, additive);
}

// A new part goes to the end whatever its number: with two parts, number 5 becomes index 2. The
// stage learns of the change at the next `InitTaskParts`.
void WaitTaskWithParts::AddTaskPart(int partNumber, int partCount) {
    (HasIndex(taskParts, partNumber) ? taskParts[partNumber] : taskParts.emplace_back()).partCount =
        partCount;
}

void WaitTaskWithParts::Promote(int part, int count, bool force) {
    // A full part is turned away here, so its `OnPartComplete` is not raised again. A count of 0
    // does nothing, even with `force`.
    if (count == 0 || taskCompleted || taskParts.at(part).PartRemains() <= 0) {
        return;
    }
    WaitTaskPart& promoted = taskParts[part];
    // Never more than the part has left: at 4 of 5, a count of 3 adds 1.
    const int added = force ? promoted.PartRemains() : Min(count, promoted.PartRemains());
    promoted.completedParts += added;
    Stage().AddPartSafe(added, false);
    if (debugLog) {
        Log::Info("[{0}]: promoted, leastParts: {1}", Name(), promoted.PartRemains());
    }
    if (promoted.PartRemains() == 0 && !needWaitGaimeItemRelease) {
        if (debugLog) {
            Log::Info("[{0}]: OnPartComplete", Name());
        }
        promoted.OnPartComplete.Raise();
    }
}

void WaitTaskWithParts::EndTask() {
    WaitTaskCure::EndTask();
    int remaining = 0;
    for (const WaitTaskPart& part : taskParts) {
        remaining += part.PartRemains();
    }
    // At least 1, to allow for the one that the stage's callback adds. With 3 left, the routine
    // adds 2; with none left, it adds 0.
    globalPartRemains_ = Max(remaining, 1);
}

Routine WaitTaskWithParts::WaitForEndCure() {
    co_await WaitForResult();
    // The stage's own callback adds the last of them.
    Stage().AddPartSafe(globalPartRemains_ - 1, true);
    // The tool is given back before the report here, while the base class does so after it.
    if (hideInHandItem) {
        ShowHiddenTool();
    }
    OnEndCure.Raise();
    PlayDoneEffects();
}

} // namespace wenla
