/*
 * Walks through the steps of a chapter by index. StartChapter arms a first step, and each
 * NextAction completes the current one and arms the one after, until the index passes the end and
 * currentAction gives null.
 */
#include "story/engine/chapter.h"

#include "engine/core/log.h"
#include "engine/types/type_table.h"
#include "story/engine/location.h"
#include "story/steps/story_action.h"

namespace wenla {

void Chapter::Describe(TypeTable<Chapter>& type) {
    type.Required("chapterID", &Chapter::chapterID)
        .Field("actions", &Chapter::actions)
        .Property("actionsUnder", &Chapter::ActionsUnder, &Chapter::SetActionsUnder)
        .Field("waitBeforeStart", &Chapter::waitBeforeStart);
}

void Chapter::SetActionsUnder(Ref<SceneObject> parent) {
    actionsUnder_ = std::move(parent);
    if (actionsUnder_) {
        // Replaces any listed steps; a null parent leaves them untouched.
        actions = actionsUnder_->FindAllBelow<StoryAction>(Search::IncludeInactive);
    }
}

Ref<StoryAction> Chapter::currentAction() const {
    return HasIndex(actions, currentActionNumber) ? actions[currentActionNumber] : nullptr;
}

// Steps before startFrom are neither completed nor reset here.
bool Chapter::StartChapter(int startFrom) {
    currentActionNumber = startFrom;
    const Ref<StoryAction> first = currentAction();
    if (first) {
        first->Activate();
    }
    return static_cast<bool>(first);
}

// Needs a current step, so StartChapter must have returned true. With two steps, the first call
// moves from 0 to 1 and returns false; the second moves to 2 and returns true, arming nothing.
bool Chapter::NextAction() {
    currentAction()->CompleteAction();
    ++currentActionNumber;
    if (currentActionNumber >= Count(actions)) {
        return true;
    }
    currentAction()->Activate();
    return false;
}

void Chapter::ResetActions() const {
    for (const Ref<StoryAction>& action : actions) {
        if (action) {
            action->ResetAction();
        } else {
            Log::Error("chapter: {} contains null action", chapterID);
        }
    }
}

void Chapter::CompleteActionsDebug() const {
    for (const Ref<StoryAction>& action : actions) {
        action->CompleteDebug();
    }
}

// Keeps the order of the steps and repeats a scene that several of them use.
std::vector<std::string> Chapter::GetChapterScenes() const {
    std::vector<std::string> scenes;
    for (const Ref<StoryAction>& action : actions) {
        if (action->location && action->location->scene) {
            scenes.push_back(action->location->scene.key);
        }
    }
    return scenes;
}

void DLCExpansion::Describe(TypeTable<DLCExpansion>& type) {
    type.Field("id", &DLCExpansion::id).Required("Chapters", &DLCExpansion::Chapters);
}

} // namespace wenla
