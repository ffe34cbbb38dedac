/*
 * Adds the story's controller, places, steps and step builders to the type registry in one chain
 * of calls.
 */
#include "story/engine/story_engine_types.h"

#include "engine/types/type_registry.h"
#include "story/engine/location.h"
#include "story/engine/location_handler.h"
#include "story/engine/story_mod_controller.h"
#include "story/steps/achievement_actions.h"
#include "story/steps/competition_actions.h"
#include "story/steps/map_actions.h"
#include "story/steps/reward_actions.h"
#include "story/steps/salon_actions.h"
#include "story/steps/story_builders.h"
#include "story/steps/tutor_actions.h"

namespace wenla {

// A new step class has to be added to one of these lists to be registered here. Structs that
// others hold by value, such as Chapter inside DLCExpansion, are left out although they have a
// Describe of their own.
void RegisterStoryEngineTypes(TypeRegistry& types) {
    types.Add<StoryModController, DLCExpansion, Location, LocationHandler>()
        .Add<StoryAction, IntroAction>()
        .Add<InitAchievementAction, AchievementQuestAction, GainRewardAction, StickerCollectionAction>()
        .Add<AssignCompetitionStoryAction, CompetitionAction>()
        .Add<TravelAction, UpdateLocationSetAction, VnStoryAction, CollegeAction, FinalCutSceneAction>()
        .Add<RewardAction, LastReward, CongratulationRoadMapAction>()
        .Add<EnterStorySaloon, EnterGiftStore, SalonGamePlayAction, ShowRoomAction, ShopUnlocker>()
        .Add<TutorAction, CollegeButtonIntroduction, DressUpTutorAction, RoadMapTutorStoryAction>()
        .Add<DressUpStoryAction, InHomeHelperAction>()
        .Add<StoryBuilder, AchievementChaptersBuilder, ChapterPatternBuilder>();
}

} // namespace wenla
