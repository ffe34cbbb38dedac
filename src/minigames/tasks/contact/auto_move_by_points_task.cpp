/*
 * Replaces the tool in hand with a double that travels by itself. StartCure puts the double where
 * the tool is, VisitPoints takes it to one place for each task part, and EndTask gives its last
 * position back to the tool.
 */
#include "minigames/tasks/contact/auto_move_by_points_task.h"

#include "engine/core/clock.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/action_point.h"

namespace wenla {

void AutoMoveByPointsTask::Describe(TypeTable<AutoMoveByPointsTask>& type) {
    using Self = AutoMoveByPointsTask;
    type.Base<WaitTaskWithParts>()
        .Required("itemInHand", &Self::itemInHand)
        .Required("objectsToOpen", &Self::objectsToOpen)
        .Field("speed", &Self::speed)
        .Field("delayBetweenParts", &Self::delayBetweenParts);
}

void AutoMoveByPointsTask::Validate(ContentCheck& check) const {
    check.Expect(speed > 0, "speed must be above 0");
    // VisitPoints looks up a place by the index of the part, so each part needs one.
    check.Expect(taskParts.size() <= objectsToOpen.size(), "there are more taskParts than objectsToOpen");
}

void AutoMoveByPointsTask::StartCure(Callback<> onResult) {
    if (active) {
        return;
    }
    gameItem_ = mGWT().GetInHandObj();
    // With no tool in hand the double starts from where it stands in the scene.
    if (gameItem_) {
        itemInHand->SetPosition(gameItem_->Position());
    }
    itemInHand->SetActive(true);
    MiniGamesWithTable::corRunner().StartRoutine(VisitPoints());
    WaitTaskCure::StartCure(std::move(onResult));
}

Routine AutoMoveByPointsTask::VisitPoints() {
    const Ref<ActionPoint> tip = itemInHand->FindBelow<ActionPoint>(Search::IncludeInactive);
    for (; currentPart < Count(taskParts); ++currentPart) {
        const Ref<SceneObject> place = objectsToOpen.at(currentPart);
        // Aims the tip, not the object's origin, at the place: with the place at x 5 and the tip 2
        // to the right of the origin, the origin goes to 3. Without a tip the origin itself goes
        // there.
        const Vec2 target = place->Position() - (tip ? tip->Position() - itemInHand->Position() : Vec2{});
        // Counted apart from the object, whose parent may round the position that it is given.
        for (Vec2 at = itemInHand->Position(); at != target; co_await NextFrame()) {
            // The loop ends only when the target is met exactly, so a speed of 0 would keep it
            // going for ever.
            at = MoveTowards(at, target, speed * Time::Delta());
            itemInHand->SetPosition(at);
        }
        place->SetActive(true);
        co_await Seconds(delayBetweenParts);
    }
    EndTask();
}

void AutoMoveByPointsTask::EndTask() {
    // The tool reappears where the double stopped, before the double is hidden.
    if (gameItem_) {
        gameItem_->SetPosition(itemInHand->Position());
        gameItem_->SetActive(true);
    }
    itemInHand->SetActive(false);
    WaitTaskWithParts::EndTask();
}

} // namespace wenla
