/*
 * Checks a task against the table and the stage it belongs to, and reports mistakes through
 * `ContentCheck`. `ExpectArea` and `ExpectStageCount` both find the table from the root of the
 * task's own objects, and skip what needs a table when there is none. `IsBoundTo` stands apart and
 * only searches an event's bound calls.
 */
#include "minigames/tasks/task_rules.h"

#include "engine/core/event.h"
#include "engine/types/content_check.h"
#include "engine/types/type_info.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/table/curing_part.h"
#include "minigames/frame/table/game_collider.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

namespace {

/// None for a template that is checked by itself.
Ref<MiniGamesWithTable> TableOf(const Cure& task) {
    return task.Owner().Root().FindBelow<MiniGamesWithTable>(Search::IncludeInactive);
}

// Such stages are left out of the sum in `ExpectStageCount`.
bool CountsByItself(const CuringPart& stage) {
    return !stage.spawnObjects.empty() || stage.delCure || stage.justPass;
}

} // namespace

void ExpectArea(const Cure& task, ContentCheck& check) {
    const Ref<MiniGamesWithTable> table = TableOf(task);
    // The missing collider is reported even without a table; only the comparison with the zones
    // needs one.
    if (!check.Expect(static_cast<bool>(task.myCollider), "needs a collider, its own or myCollider") ||
        !table) {
        return;
    }
    for (const GameCollider& zone : table->gameColliders) {
        check.Expect(zone.collider != task.myCollider,
                     "cannot use a zone's collider, which is switched off once the zone's tasks are running");
    }
}

void ExpectStageCount(const Cure& task, ContentCheck& check) {
    const Ref<MiniGamesWithTable> table = TableOf(task);
    const CuringPart* stage = table ? table->GetSequenceByID(task.SequenceID()) : nullptr;
    if (!stage || CountsByItself(*stage)) {
        return;
    }
    int reported = 0;
    // Goes through inactive tasks too, and through the given task itself, so the sum covers the
    // whole stage.
    for (const Ref<Cure>& other : task.Owner().Root().FindAllBelow<Cure>(Search::IncludeInactive)) {
        if (other->SequenceID() != task.SequenceID()) {
            continue;
        }
        const Ref<IReportsFixedParts> fixed = other.As<IReportsFixedParts>();
        if (!fixed) {
            // One task whose parts are not fixed makes the sum unknowable, so the check gives up
            // without reporting anything.
            return;
        }
        reported += fixed->PartsReported();
    }
    // Two tasks that report 3 and 2 parts fit a stage that counts 5; if it counts 6 or 4, the
    // check fails.
    check.Expect(reported == stage->count_Parts,
                 "the tasks of the stage '{}' report {} parts, but it counts {}", task.SequenceID(), reported,
                 stage->count_Parts);
}

bool IsBoundTo(const EventBase& event, std::string_view operation) {
    for (const BoundCall& call : event.BoundCalls()) {
        // A call may have no operation, so that is tested before its name is read.
        if (call.operation && call.operation->name == operation) {
            return true;
        }
    }
    return false;
}

} // namespace wenla
