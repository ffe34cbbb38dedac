#include "story/steps/tutor_actions.h"

#include "dressup/choices/story_mod_selector.h"
#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "engine/types/type_table.h"
#include "story/engine/story_mod_controller.h"
#include "story/map/road_map_manager.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

using StoryDoll::StoryModSelector;

namespace {

void ShowCurrentPartOnMap() {
    RoadMapManager::inst->ActivateTutoPart(TutorBrain::inst().GetEstimatedTutoPart());
}

} // namespace

void TutorAction::Describe(TypeTable<TutorAction>& type) {
    type.Base<StoryAction>().Field("startingStateOfTutor", &TutorAction::startingStateOfTutor);
}

void TutorAction::OnConditionComplete() {
    PlayTutor(startingStateOfTutor);
}

void TutorAction::PlayTutor(TutorName tutor) {
    ready = false;
    GoNextOn(StoryModController::OnTutorFinished);
    Story().StartTutorAction(tutor);
}

void CollegeButtonIntroduction::OnConditionComplete() {
    PlayTutor(TutorName::RewardAchievementButton);
    ShowCurrentPartOnMap();
}

void DressUpTutorAction::Describe(TypeTable<DressUpTutorAction>& type) {
    type.Base<StoryAction>().Field("tutorToPlay", &DressUpTutorAction::tutorToPlay);
}

void DressUpTutorAction::OnConditionComplete() {
    ready = false;
    GoNextOn(StoryModController::OnTutorFinished);
    GameDressUp::Instance->StartStoryTutor(tutorToPlay);
}

// The show's lesson undresses her down to her stage's plain look, so it ends by giving back what she chose in
// the salons, much as a salon's end does. She puts it on at once: the room saves what she wears as she
// leaves for the show, which would drop names that only wait in her outfit. The first lesson leaves her
// clothes alone, and in a new story the stored choices are still those of the last one.
// Her outfit is not judged again here: the lesson is over by now, and a lesson played again after a crash
// on the way to the show would be told that the judges have seen it.
void DressUpTutorAction::CompleteAction() {
    const Ref<GameDressUp> room = GameDressUp::Instance;
    if (tutorToPlay == TutorName::ModelShow && StoryModSelector::instance && room) {
        StoryModSelector::instance->SetSelectedItemsForDoll();
        room->DollInGame()->LoadDollData();
    }
    StoryAction::CompleteAction();
}

void RoadMapTutorStoryAction::Describe(TypeTable<RoadMapTutorStoryAction>& type) {
    type.Base<StoryAction>().Field("tutorName", &RoadMapTutorStoryAction::tutorName);
}

void RoadMapTutorStoryAction::OnConditionComplete() {
    StoryAction::OnConditionComplete();
    StartRoutine(TutorBrain::inst().StartTutor(tutorName));
    ShowCurrentPartOnMap();
}

void DressUpStoryAction::OnConditionComplete() {
    GameDressUp::Instance->PressGroupSlideButton();
    StoryAction::OnConditionComplete();
}

void InHomeHelperAction::OnConditionComplete() {
    if (GameDressUp::Instance) {
        GameDressUp::Instance->HelpToExit();
    }
    StoryAction::OnConditionComplete();
}

} // namespace wenla
