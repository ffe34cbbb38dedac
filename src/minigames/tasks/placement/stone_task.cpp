/*
 * Runs tasks in which a dragged tool brings items to their places. In StoneTask a drag near a free
 * place hides the tool's item, counts the place's part and flies the item in from the tool; the
 * last landing ends the task. LenseTask takes its places strictly in order and passes to another
 * tool after each, while SoapCure removes items that the tool's tip touches. Places and task parts
 * share an index in StoneTask.
 */
#include "minigames/tasks/placement/stone_task.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/highlights/high_light_controller.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/task_helpers.h"
#include "minigames/tasks/task_rules.h"
#include "shell/sound/sfx.h"

namespace wenla {

void StoneTask::Describe(TypeTable<StoneTask>& type) {
    type.Base<WaitTaskWithParts>()
        .Required("itemsToPlace", &StoneTask::itemsToPlace)
        .Field("threshHold", &StoneTask::threshHold)
        .Field("movePlacementSpeed", &StoneTask::movePlacementSpeed)
        .Field("plateSound", &StoneTask::plateSound)
        .State("_currentPart", &StoneTask::landed_);
}

void StoneTask::OnLoaded() {
    // Content may leave the parts out and gets one single-step part for each item. This has to
    // happen before the base class loads. Parts that content does give are kept, and Validate then
    // asks for the same number of them as of items.
    if (taskParts.empty()) {
        taskParts.assign(itemsToPlace.size(), {.partCount = 1});
    }
    CountedTask::OnLoaded();
}

void StoneTask::Validate(ContentCheck& check) const {
    ExpectArea(*this, check);
    ExpectPartCounts(check);
    check.Expect(taskParts.size() == itemsToPlace.size(), "needs one task part for each of itemsToPlace");
    // Land divides by it.
    check.Expect(movePlacementSpeed > 0, "movePlacementSpeed must be above 0");
}

void StoneTask::StartCure(Callback<> onResult) {
    if (active) {
        return;
    }
    InitTaskParts();
    Accept(std::move(onResult), mGWT().GetActiveGIOnS());
    ShowOnTool(0);
    gIOnScroll->onDragEvent.AddOnce(*this, &StoneTask::CheckZone);
    gIOnScroll->onPointDownEvent.AddOnce(*this, &StoneTask::SetSprite);
    Run(mGWT());
}

void StoneTask::SetSprite() {
    // Only the picture on the tool is random; where the item lands depends on where the tool is
    // dragged.
    ShowOnTool(Random::Int(0, Count(itemsToPlace)));
}

void StoneTask::ShowOnTool(int place) const {
    // An index outside the list, or an item without a sprite, leaves the tool's picture as it was.
    const Ref<SceneObject> item = HasIndex(itemsToPlace, place) ? itemsToPlace[place] : nullptr;
    if (const Ref<SpriteRenderer> picture = item ? item->Get<SpriteRenderer>() : nullptr) {
        gIOnScroll->itemSprite = picture->sprite;
    }
}

float StoneTask::DistanceTo(int place) const {
    return Distance(ToolPoint(), itemsToPlace.at(place)->Position());
}

int StoneTask::GetClosestStone() const {
    int closest = -1;
    float reach = threshHold;
    for (int place = 0; place < Count(itemsToPlace); ++place) {
        // Reach shrinks to each nearer place found: with a threshHold of 2 and places at 1.5 and
        // 0.8, the second wins. Equal distances go to the later place, and places with no part
        // remaining are passed over.
        if (taskParts.at(place).PartRemains() > 0 && DistanceTo(place) <= reach) {
            closest = place;
            reach = DistanceTo(place);
        }
    }
    return closest;
}

void StoneTask::CheckZone() {
    const int place = IsBeingWorkedOn() ? GetClosestStone() : -1;
    if (place < 0) {
        return;
    }
    // The point is read and the item hidden before Promote, because completing a part can make
    // LenseTask put another tool in gIOnScroll.
    const Vec2 from = ToolPoint();
    gIOnScroll->HideItemInGame(true);
    Promote(place, 1);
    StartRoutine(Land(place, from));
}

Routine StoneTask::Land(int place, Vec2 from) {
    const Ref<SceneObject> item = itemsToPlace.at(place);
    gIOnScroll->locked = true;
    HighLightController::DeactivateZone(item);
    item->SetActive(true);
    // The resting place is read before the item is moved to the tool, or it would be lost.
    const Vec2 target = item->Position();
    item->SetPosition(from);
    // Dividing by the speed keeps the pace the same from any distance: 6 units at a speed of 3
    // take 2 seconds.
    co_await Tweens::Move(*item, target, Distance(from, target) / movePlacementSpeed)
        .WithEase(Ease::Linear)
        .Ended();

    Sfx::Play(plateSound);
    ShowHiddenTool();
    // Counts landings, not drops, so the task ends only when the last item has arrived. With three
    // parts landed_ goes 0, 1, 2, and the third landing ends it.
    if (landed_ == Count(taskParts) - 1) {
        EndTask();
    } else {
        ++landed_;
    }
    gIOnScroll->locked = false;
}

void LenseTask::StartCure(Callback<> onResult) {
    if (active) {
        return;
    }
    InitTaskParts();
    Accept(std::move(onResult), mGWT().GetGIONS(SequenceID()));
    mGWT().StartRoutine(WaitForEndCure());
    // Listens to all the tools of the sequence, since the one in use changes from lens to lens.
    for (const Ref<GameItemOnScroll>& tool : mGWT().GetAllGIONS(SequenceID())) {
        tool->onDragEvent.AddOnce(*this, &LenseTask::CheckZone);
    }
    for (WaitTaskPart& part : taskParts) {
        part.OnPartComplete.AddOnce(*this, &LenseTask::TakeNextTool);
    }
}

// Before the landing starts, so the tool that brought the lens is never given back.
void LenseTask::TakeNextTool() {
    ++currentItem_;
    const std::vector<Ref<GameItemOnScroll>> tools = mGWT().GetAllGIONS(SequenceID());
    // Min holds it at the last tool when there are no more: with two tools, a LandedCount of 0 or
    // 1 gives index 1.
    gIOnScroll = tools.at(Min(LandedCount() + 1, Count(tools) - 1));
}

bool LenseTask::IsActionPointerUnderMe() {
    // Before the task is active gIOnScroll has not been set by StartCure, so the table's active
    // tool is asked about.
    return IsToolOnMe(active ? gIOnScroll : mGWT().GetActiveGIOnS());
}

int LenseTask::GetClosestStone() const {
    // Only the current item counts, however near another may be, and past the last one the answer
    // is -1.
    return HasIndex(itemsToPlace, currentItem_) && DistanceTo(currentItem_) <= threshHold ? currentItem_ : -1;
}

void SoapCure::Validate(ContentCheck& check) const {
    ExpectArea(*this, check);
    // CheckZone promotes the part but does not call EndTask, so the end has to come from this
    // binding.
    check.Expect(IsBoundTo(taskParts.at(0).OnPartComplete, "EndTask"),
                 "nothing ends it: bind EndTask to the OnPartComplete of its first task part");
}

void SoapCure::OnStart() {
    // Taken at the start, while the list is whole, since CheckZone removes items from it.
    FirstPart().partCount = Count(itemsToPlace);
    InitTaskParts();
}

void SoapCure::CheckZone() {
    if (!IsBeingWorkedOn()) {
        return;
    }
    if (const Ref<Collider> tip = gIOnScroll->Trans().TipCollider()) {
        for (const Ref<Collider>& hit : Physics::Overlapping(*tip, PlayZoneLayer())) {
            // An item that has been hit leaves the list, so touching it again on a later drag
            // finds no match.
            if (RemoveFirst(itemsToPlace, &hit->Owner())) {
                Promote(0, 1);
            }
        }
    }
    Promote(0, 1);
}

} // namespace wenla
