/*
 * Updates the show's progress and holds the story until a show has been decided. CompetitionAction
 * is met inside a running show, then waits for the finish event before going on. Completing or
 * resetting it can also switch free entry to shows on or off.
 */
#include "story/steps/competition_actions.h"

#include "dressup/show/model_show.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/types/type_table.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

// Counts first, because going on may save the progress at a chapter's end.
void AssignCompetitionStoryAction::OnConditionComplete() {
    ++Progress().modelShowProgress;
    StoryAction::OnConditionComplete();
}

void AssignCompetitionStoryAction::CompleteDebug() {
    ++Progress().modelShowProgress;
    StoryAction::CompleteDebug();
}

void CompetitionAction::Describe(TypeTable<CompetitionAction>& type) {
    type.Base<StoryAction>()
        .Field("competitionStyle", &CompetitionAction::competitionStyle)
        .Field("unlockModelShow", &CompetitionAction::unlockModelShow)
        .Field("ruleType", &CompetitionAction::ruleType);
}

bool CompetitionAction::IsConditionMet(const Ref<Location>& loc) const {
    return StoryAction::IsConditionMet(loc) && ModelShow::inModelShow;
}

// Does not call the base version: being in the show merely starts the wait, and
// OnCompetitionFinished moves the story on.
void CompetitionAction::OnConditionComplete() {
    HoldStory();
    GoNextOn(StoryModController::OnCompetitionFinished);
}

void CompetitionAction::CompleteAction() {
    StoryAction::CompleteAction();
    SetShowAvailable(true);
}

void CompetitionAction::CompleteDebug() {
    StoryAction::CompleteDebug();
    SetShowAvailable(true);
}

void CompetitionAction::ResetAction() {
    StoryAction::ResetAction();
    SetShowAvailable(false);
}

void CompetitionAction::SetShowAvailable(bool available) const {
    // Steps without this setting leave the flag alone in both directions, so resetting one does
    // not close shows that another step opened.
    if (unlockModelShow) {
        Progress().modelShowAvailable = available;
    }
}

} // namespace wenla
