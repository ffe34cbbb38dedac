/*
 * Treats items as the tool is dragged over them, and finishes the rest once the required share is
 * reached. StartCure gathers the items, sets the part count and hooks CheckZone to the drag event.
 * Each due tick finds the items in reach and sends them through Treat, which counts them, takes
 * them off itemsToHandle and calls the virtual HandleItem. HandleRestAndEnd closes the task,
 * directly or when the tool is let go.
 */
#include "minigames/tasks/items/items_handle_task.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/highlights/high_light_controller.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/task_rules.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

// How long Treat keeps the tool hidden after an item.
constexpr float kToolAwaySeconds = 1.5f;
constexpr float kRemovalSeconds = 0.5f;

} // namespace

void ItemsHandleTask::Describe(TypeTable<ItemsHandleTask>& type) {
    using Self = ItemsHandleTask;
    type.Base<WaitTaskWithParts>()
        .Field("itemsToHandle", &Self::itemsToHandle)
        .Field("parentAdditionalItems", &Self::parentAdditionalItems)
        .Field("threshHold", &Self::threshHold)
        .Field("completitionPercent", &Self::completitionPercent)
        .Field("itemInZoneSound", &Self::itemInZoneSound)
        .Operation("PlaySound", &Self::PlaySound);
}

void ItemsHandleTask::ExpectContact(ContentCheck& check) const {
    ExpectArea(*this, check);
    check.Expect(contactTime > 0, "contactTime must be above 0");
    // IsEnough compares the finished share with this, so a value above 1 would be out of reach.
    check.Expect(completitionPercent <= 1, "completitionPercent is a share, at most 1");
}

void ItemsHandleTask::Validate(ContentCheck& check) const {
    ExpectContact(check);
    check.Expect(!itemsToHandle.empty() || (parentAdditionalItems && parentAdditionalItems->ChildCount() > 0),
                 "needs itemsToHandle, or children of parentAdditionalItems");
}

void ItemsHandleTask::OnWake() {
    // Filling the part ends the task through this event; ItemFillTask overrides the method to
    // leave it out.
    FirstPart().OnPartComplete.Add(*this, &ItemsHandleTask::EndTask);
}

void ItemsHandleTask::StartCure(Callback<> onResult) {
    // A second start would append the children again.
    if (active) {
        return;
    }
    if (parentAdditionalItems) {
        const std::vector<Ref<SceneObject>> children = parentAdditionalItems->Children();
        itemsToHandle.insert(itemsToHandle.end(), children.begin(), children.end());
    }
    // Counted after the children join: three listed items and two children make five parts. An
    // empty list leaves the count alone, which ItemFillTask relies on.
    if (!itemsToHandle.empty()) {
        FirstPart().partCount = Count(itemsToHandle);
    }
    leastContactTime = SliceOf(contactTime);
    InitTaskParts();
    Accept(std::move(onResult), mGWT().GetGIONS(SequenceID()));
    gIOnScroll->onDragEvent.AddOnce(*this, &ItemsHandleTask::CheckZone);
    for (const Ref<SceneObject>& item : itemsToHandle) {
        HighLightController::HighlightSceneObject(item);
    }
    Run(MiniGamesWithTable::corRunner());
}

bool ItemsHandleTask::IsTickDue() {
    // The call that uses up the time still returns false: with 0.02 left and frames of 0.016, the
    // third call is the first to return true. No new wait begins here; the caller must set
    // leastContactTime.
    if (leastContactTime <= 0) {
        return true;
    }
    leastContactTime -= Time::Delta();
    return false;
}

bool ItemsHandleTask::TakeTick(float nextWait) {
    // Off the task, the short circuit keeps the time from running down.
    if (!IsBeingWorkedOn() || !IsTickDue()) {
        return false;
    }
    leastContactTime = nextWait;
    return true;
}

void ItemsHandleTask::CheckZone() {
    if (!TakeTick(TickOfAPart())) {
        return;
    }
    OnZoneChecked();
    if (!IsEnough()) {
        return;
    }
    if (needWaitGaimeItemRelease) {
        InteractionReady = true;
        AttachPointerUpEvent();
    } else {
        HandleRestAndEnd();
    }
}

bool ItemsHandleTask::useCollider() const {
    return gIOnScroll && gIOnScroll->Trans().TipCollider();
}

std::vector<Ref<SceneObject>> ItemsHandleTask::ItemsUnderTool() const {
    const Ref<Collider> tip = useCollider() ? gIOnScroll->Trans().TipCollider() : nullptr;
    // A list of its own, since Treat removes from itemsToHandle while OnZoneChecked walks the
    // result.
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& item : itemsToHandle) {
        if (item &&
            (tip ? tip->Contains(item->Position()) : Distance(ToolPoint(), item->Position()) < threshHold)) {
            found.push_back(item);
        }
    }
    return found;
}

void ItemsHandleTask::OnZoneChecked() {
    for (const Ref<SceneObject>& item : ItemsUnderTool()) {
        Treat(item, hideInHandItem);
    }
}

void ItemsHandleTask::Treat(const Ref<SceneObject>& item, bool hideTool) {
    Promote(0, 1);
    if (hideTool) {
        gIOnScroll->HideItemInGame(true);
        CallAfter(kToolAwaySeconds, {*this, [this] { ShowHiddenTool(); }});
    }
    // The item is still used after this, so the argument must not be a reference into
    // itemsToHandle.
    RemoveFirst(itemsToHandle, item);
    HandleItem(*item);
}

void ItemsHandleTask::HandleItem(SceneObject& item) {
    gIOnScroll->PlayAnimationItem();
    item.SetActive(true);
    HighLightController::DeactivateZone(item);
}

void ItemsHandleTask::HandleRestAndEnd() {
    // Taken out before the loop, so a repeated call finds nothing to handle. With ten items and a
    // share of 0.8, reached one at a time, these are the last two.
    for (const Ref<SceneObject>& item : std::exchange(itemsToHandle, {})) {
        if (item) {
            HandleItem(*item);
        }
    }
    EndTask();
}

void ItemsHandleTask::AttachPointerUpEvent() {
    mGWT().onEndDragEvent.AddOnce(*this, &ItemsHandleTask::CompleteOnGameItemUp);
}

void ItemsHandleTask::CompleteOnGameItemUp() {
    // AddOnce prevents doubles but does not detach after a call, so a later release would end the
    // task again.
    mGWT().onEndDragEvent.Remove(*this);
    HandleRestAndEnd();
}

void ItemsHandleTask::PlaySound() {
    Sfx::Play(itemInZoneSound);
}

void ItemHandleCreamTask::CheckZone() {
    // A due tick starts the full wait even when no dot lies in reach.
    if (TakeTick(contactTime)) {
        OnZoneChecking();
    }
}

void ItemHandleCreamTask::OnZoneChecking() {
    Ref<SceneObject> nearest;
    float reach = threshHold;
    for (const Ref<SceneObject>& item : itemsToHandle) {
        // The reach shrinks with each match: with dots at 0.8, 0.3 and 0.5 and a threshold of 1,
        // the one at 0.3 stays. Of equal distances the later dot wins.
        if (item && Distance(ToolPoint(), item->Position()) <= reach) {
            nearest = item;
            reach = Distance(ToolPoint(), item->Position());
        }
    }
    if (!nearest) {
        return;
    }
    Treat(nearest, /*hideTool=*/false);
    if (IsEnough()) {
        HandleRestAndEnd();
    }
}

void ItemHandleCreamTask::HandleItem(SceneObject& item) {
    ItemsHandleTask::HandleItem(item);
    mGWT().PlayGionsAnimation();
    PlaySound();
}

void ItemRemovalTask::HandleItem(SceneObject& item) {
    // The base method is not called, so the item is not shown on its way out.
    mGWT().DestroyObject(item, kRemovalSeconds);
}

} // namespace wenla
