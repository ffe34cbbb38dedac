/*
 * Turns rubbing over an area into counted progress. `StartCure` subscribes to the touch screen; a
 * press sets the starting point and time, and drags over the area use up `timeRemains`, one slice
 * of `TimeToComplete` per count. Once a slice is used up, the next movement there earns one or
 * more counts. Completing the first part calls `EndTask`, which gives the tray back and
 * unsubscribes.
 */
#include "minigames/tasks/drag/dragging_zone_task.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/scroll_view.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/task_rules.h"
#include "shell/input/touch_screen.h"

namespace wenla {

namespace {

/// However long a finger has rested, the whole takes at least this many movements.
constexpr float kFewestMovements = 3;

} // namespace

void DraggingZoneTask::Describe(TypeTable<DraggingZoneTask>& type) {
    type.Base<WaitTaskWithParts>().Field("TimeToComplete", &DraggingZoneTask::TimeToComplete);
}

void DraggingZoneTask::Validate(ContentCheck& check) const {
    ExpectArea(*this, check);
    ExpectTiming(check);
}

void DraggingZoneTask::ExpectTiming(ContentCheck& check) const {
    ExpectPartCounts(check);
    // `PassesDue` divides by a slice of this time, so it cannot be zero.
    check.Expect(TimeToComplete > 0, "TimeToComplete must be above 0");
}

void DraggingZoneTask::OnStart() {
    timeRemains = SliceOf(TimeToComplete);
    FirstPart().OnPartComplete.Add(*this, &DraggingZoneTask::EndTask);
    InitTaskParts();
}

void DraggingZoneTask::StartCure(Callback<> onResult) {
    if (debugLog) {
        Log::Info("[{0}]: cure started", Name());
    }
    WaitTaskCure::StartCure(std::move(onResult));
    InitTouchScreen();
}

void DraggingZoneTask::InitTouchScreen() {
    if (debugLog) {
        Log::Info("[{0}]: tochScreen enabled", Name());
    }
    // A screen already held means the handlers are already added; adding them again would count
    // each drag twice.
    if (touchScreen_) {
        return;
    }
    touchScreen_ = World::Find<TouchScreen>();
    touchScreen_->OnDragEvent.Add(*this, &DraggingZoneTask::OnDraggingZone);
    touchScreen_->OnTouchDownEvent.Add(*this, &DraggingZoneTask::OnTouchDown);
    touchScreen_->OnTouchUpEvent.Add(*this, &DraggingZoneTask::OnTouchUp);
}

void DraggingZoneTask::DisableTouchesListener() {
    if (debugLog) {
        Log::Info("[{0}]: touchscreenDisabled", Name());
    }
    // Emptying `touchScreen_` makes a second call harmless and lets `InitTouchScreen` subscribe
    // again later.
    if (const Ref<TouchScreen> screen = std::exchange(touchScreen_, {})) {
        screen->OnDragEvent.Remove(*this);
        screen->OnTouchDownEvent.Remove(*this);
        screen->OnTouchUpEvent.Remove(*this);
    }
}

void DraggingZoneTask::EndTask() {
    FrameScrollItems& tray = *mGWT().frameScrollItems;
    tray.FreezeScroll(false);
    tray.scrollRect->Owner().SetActive(true);
    WaitTaskWithParts::EndTask();
    DisableTouchesListener();
}

bool DraggingZoneTask::IsActionPointerUnderMe() {
    // Before the start the general test of `Cure` applies. Afterwards the last drag must have been
    // over the area, and the pointer must be held down inside it now.
    if (!active) {
        return Cure::IsActionPointerUnderMe();
    }
    return overlapd && Input::MouseHeld() && myCollider &&
           myCollider->Contains(mGWT().ScreenToWorld(Input::MousePosition()));
}

void DraggingZoneTask::OnTouchDown(Vec2 position) {
    // A press during a drag is ignored, so it cannot move the starting point or restart the clock.
    if (!std::exchange(dragging, true)) {
        FollowFinger(position);
        lastDragTime_ = Time::Now();
    }
}

Vec2 DraggingZoneTask::FollowFinger(Vec2 position) {
    // Stores the new world point and returns the one before it. Callers thus test where a movement
    // started, not where it ended.
    return std::exchange(lastDragPosition, mGWT().ScreenToWorld(position));
}

void DraggingZoneTask::SpendTime() {
    const double elapsed = Time::Now() - std::exchange(lastDragTime_, Time::Now());
    // Stops counting once the slice is used up, so only the last step can overshoot. With 0.5
    // seconds left and 1.7 elapsed, `timeRemains` becomes -1.2.
    if (timeRemains > 0) {
        timeRemains -= static_cast<float>(elapsed);
    }
}

int DraggingZoneTask::PassesDue(int part) const {
    const float most = static_cast<float>(taskParts.at(part).partCount) / kFewestMovements;
    return Max(1, CeilToInt(Min(-timeRemains / SliceOf(TimeToComplete, part), most)));
}

void DraggingZoneTask::OnDraggingZone(Vec2 direction, Vec2 position) {
    if (!dragging || !active) {
        return;
    }
    // Done before the test of `direction`, so the stored point and `overlapd` stay current even
    // when the movement earns nothing.
    overlapd = myCollider->Contains(FollowFinger(position));
    if (direction == Vec2{} || !overlapd) {
        return;
    }
    if (timeRemains > 0) {
        SpendTime();
        return;
    }
    // The number of passes is fixed before the loop because each pass resets `timeRemains`. The
    // check of `PartRemains` stops the loop when the part is full.
    for (int passes = PassesDue(0); passes > 0 && FirstPart().PartRemains() > 0; --passes) {
        OnTimeDragDone();
    }
}

void DraggingZoneTask::OnTimeDragDone() {
    // Starts a whole new slice; what is left of an overshoot is not carried over.
    timeRemains = SliceOf(TimeToComplete);
    Promote(0, 1);
}

} // namespace wenla
