/*
 * Runs a massage part by part, with `currentMassagePart` as the one index into `massageParts`,
 * `handData` and `taskParts`. A press shows the dent and the hands; drag steps move them and,
 * while the finger moves inside the part's collider, spend the current slice of time. A used-up
 * slice promotes the current part, whose completion comes back through `EndPart`, and that begins
 * the next part or ends the task. Touch positions arrive in screen pixels and are used only after
 * `FollowFinger` has turned them into world places.
 */
#include "minigames/tasks/drag/massage_task.h"

#include "engine/animation/animator_playback.h"
#include "engine/physics/collider.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/scroll_view.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/table/fader.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/drag/drag_hands.h"

namespace wenla {

namespace {

constexpr float kCalmedRedness = 0.4f;
constexpr float kCalmingSeconds = 0.5f;
constexpr Vec2 kUp{0, 1};
/// A shorter stack of movement has no direction.
constexpr float kShortestDirection = 0.00001f;

} // namespace

void MassageHandsData::Describe(TypeTable<MassageHandsData>& type) {
    type.Required("startTransform", &MassageHandsData::startTransform)
        .Field("moving", &MassageHandsData::moving)
        .Field("endTransform", &MassageHandsData::endTransform)
        .Field("hands", &MassageHandsData::hands)
        .Field("state", &MassageHandsData::state);
}

void MassageTask::Describe(TypeTable<MassageTask>& type) {
    type.Base<DraggingZoneTask>()
        .Required("massageParts", &MassageTask::massageParts)
        .Required("handData", &MassageTask::handData)
        .Required("hands", &MassageTask::hands)
        .Required("Dent", &MassageTask::Dent)
        .Field("acceleration", &MassageTask::acceleration)
        .Field("redNess", &MassageTask::redNess)
        .State("currentMassagePart", &MassageTask::currentMassagePart);
}

void MassageTask::OnLoaded() {
    DraggingZoneTask::OnLoaded();
    // Later code uses `data.hands` without a check, `Validate` included, so parts without hands of
    // their own must be filled in first.
    for (MassageHandsData& data : handData) {
        data.hands = data.hands ? data.hands : hands;
    }
}

void MassageTask::Validate(ContentCheck& check) const {
    ExpectTiming(check);
    // One index runs through all three lists, so a shorter one would make `at` throw in the middle
    // of a massage.
    check.Expect(massageParts.size() == taskParts.size() && handData.size() == taskParts.size(),
                 "massageParts, handData and taskParts must be equally long");
    for (const Ref<SceneObject>& part : massageParts) {
        check.Expect(part && part->FindBelow<Collider>(), "each of massageParts needs a collider");
    }
    for (const MassageHandsData& data : handData) {
        check.Expect(!data.moving || data.endTransform, "moving hands need an endTransform");
        data.hands->animator->ExpectStates(check, {EnumName(data.state)});
    }
}

void MassageTask::OnStart() {
    timeRemains = SliceOf(TimeToComplete);
    // One handler serves all parts: only the current part is promoted here, so the completed one
    // is the one at `currentMassagePart`.
    for (WaitTaskPart& part : taskParts) {
        part.OnPartComplete.Add(*this, &MassageTask::EndPart);
    }
    InitTaskParts();
}

void MassageTask::StartCure(Callback<> onResult) {
    // A call while the task is active is dropped together with its callback; it would otherwise go
    // back to part 0.
    if (active) {
        return;
    }
    DraggingZoneTask::StartCure(std::move(onResult));
    currentMassagePart = 0;
    BeginPart();
    if (const Ref<GameItemOnScroll> tool = mGWT().GetActiveGIOnS()) {
        tool->BackItemToScroll();
    }
    FrameScrollItems& tray = *mGWT().frameScrollItems;
    tray.FreezeScroll(true);
    tray.scrollRect->Owner().SetActive(false);
}

void MassageTask::BeginPart() {
    const MassageHandsData& data = handData.at(currentMassagePart);
    data.hands->ActivateState(data.state);
    hands->SetPosition(data.startTransform->Position());
    SceneObject& part = *massageParts.at(currentMassagePart);
    part.SetActive(true);
    myCollider = part.FindBelow<Collider>();
}

void MassageTask::EndPart() {
    massageParts.at(currentMassagePart)->SetActive(false);
    // With three parts, the end of part 2 raises the index to 3, which ends the task instead of
    // beginning a part.
    if (++currentMassagePart == Count(taskParts)) {
        EndTask();
    } else {
        BeginPart();
    }
}

void MassageTask::EndTask() {
    DraggingZoneTask::EndTask();
    dragging = false;
    hands->Owner().SetActive(false);
    Dent->SetActive(false);
    if (redNess) {
        MiniGamesWithTable::corRunner().StartRoutine(
            Fader::SmoothChangeToAlpha(redNess, kCalmedRedness, kCalmingSeconds));
    }
}

void MassageTask::OnTouchDown(Vec2 position) {
    DraggingZoneTask::OnTouchDown(position);
    // The result is not needed. The call sets `lastDragPosition`, so the dent appears under the
    // finger and the first drag step is measured from here.
    FollowFinger(position);
    directionStack_ = {};
    Dent->SetPosition(lastDragPosition);
    Dent->SetActive(true);
    hands->Owner().SetActive(true);
    hands->PauseHands(false);
}

void MassageTask::OnTouchUp(Vec2 position) {
    DraggingZoneTask::OnTouchUp(position);
    handData.at(currentMassagePart).hands->PauseHands(true);
    Dent->SetActive(false);
}

void MassageTask::MoveHands(Vec2 finger) const {
    const MassageHandsData& data = handData.at(currentMassagePart);
    if (data.moving) {
        const float from = data.startTransform->Position().y;
        const float to = data.endTransform->Position().y;
        // Only the height follows the finger, and the two ends may be in either order. Between 3
        // and -1, a finger at 5 leaves the hands at 3.
        hands->SetPosition(hands->Position().WithY(Clamp(finger.y, Min(from, to), Max(from, to))));
    }
    data.hands->ActivateState(data.state);
}

void MassageTask::OnDraggingZone(Vec2, Vec2 position) {
    if (!dragging || !IsWorking()) {
        return;
    }
    const Vec2 before = FollowFinger(position);
    const Vec2 finger = lastDragPosition;
    const Vec2 movement = finger - before;
    MoveHands(finger);
    directionStack_ += movement;
    // Starts again from the newest step once either axis passes the limit, so that old movement
    // does not hold back a turn. With a limit of 1, steps of (0.6, 0) and (0.5, 0.2) add up to 1.1
    // across, and only (0.5, 0.2) is kept.
    if (Max(Abs(directionStack_.x), Abs(directionStack_.y)) > acceleration) {
        directionStack_ = movement;
    }

    const bool isInside = myCollider->Contains(finger);
    Dent->SetActive(isInside);
    if (isInside && movement != Vec2{}) {
        overlapd = true;
        Dent->SetPosition(finger);
        // A slice that ran out is settled on the next moving step inside. The passes are counted
        // once, before the first of them refills `timeRemains`. The loop also stops with the task,
        // because the index is then past the last part.
        if (timeRemains <= 0) {
            // What is left over when a part fills goes to the next one. The dent keeps its turn.
            for (int passes = PassesDue(currentMassagePart); passes > 0 && !taskCompleted; --passes) {
                OnTimeDragDone();
            }
            return;
        }
        SpendTime();
    }
    Dent->SetRotation(directionStack_.Length() < kShortestDirection ? 0 : SignedAngle(kUp, directionStack_));
}

void MassageTask::OnTimeDragDone() {
    // Refilled first, while the index still names the part that was rubbed: Promote can complete
    // that part and move the index on.
    timeRemains = SliceOf(TimeToComplete, currentMassagePart);
    HintProvider::DropHint();
    Promote(currentMassagePart, 1);
}

} // namespace wenla
