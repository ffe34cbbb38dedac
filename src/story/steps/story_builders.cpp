/*
 * Assembles a wired salon chapter from a handful of authored fields. Build creates an inactive
 * chapter object under the builder and adds four steps to it in playing order, placed at the map,
 * the salon or the exit. The other two components hold no logic: one is an empty marker and the
 * other only data.
 */
#include "story/steps/story_builders.h"

#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "story/engine/chapter.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/steps/reward_actions.h"
#include "story/steps/salon_actions.h"

namespace wenla {

void StoryBuilder::Describe(TypeTable<StoryBuilder>&) {}

void AchievementChaptersBuilder::Describe(TypeTable<AchievementChaptersBuilder>& type) {
    type.Field("availableQuestCutScenes", &AchievementChaptersBuilder::availableQuestCutScenes)
        .Field("achievementCount", &AchievementChaptersBuilder::achievementCount)
        .Field("assignLocation", &AchievementChaptersBuilder::assignLocation)
        .Field("rewardRoomLocation", &AchievementChaptersBuilder::rewardRoomLocation)
        .Field("dlcExpToEdit", &AchievementChaptersBuilder::dlcExpToEdit);
}

void ChapterPatternBuilder::Describe(TypeTable<ChapterPatternBuilder>& type) {
    // Build reads the salon's name without a check, hence a required place.
    type.Required("salonLocation", &ChapterPatternBuilder::salonLocation)
        .Required("exitLocation", &ChapterPatternBuilder::exitLocation)
        .Field("startingCutScene", &ChapterPatternBuilder::startingCutScene)
        .Field("groupsToUnlock", &ChapterPatternBuilder::groupsToUnlock)
        .Field("itemsToEquip", &ChapterPatternBuilder::itemsToEquip)
        .Field("chapterPrefix", &ChapterPatternBuilder::chapterPrefix)
        .Field("keepOpen", &ChapterPatternBuilder::keepOpen)
        .Operation("Build", [](ChapterPatternBuilder& builder) { builder.Build(); });
}

// Defined here rather than in the header, which is enough because only Build uses it.
template <class Step>
Step& ChapterPatternBuilder::CreateAction(SceneObject& chapter, const std::string& name) const {
    return World::Create(chapterPrefix + name, chapter).Add<Step>();
}

SceneObject& ChapterPatternBuilder::Build() {
    // A salon's place is named as "salon_eyes".
    const std::string& place = salonLocation->Name();
    const std::size_t underscore = place.find('_');
    // Only the first underscore splits: "salon_eyes" has it at 5 and gives "eyes", and a name
    // without one is used whole. With the prefix "C1" the chapter becomes "C1eyes_Chapter".
    const std::string salon = underscore == std::string::npos ? place : place.substr(underscore + 1);
    const Ref<StoryModController> story = Owner().FindAbove<StoryModController>();

    SceneObject& chapter = World::Create(chapterPrefix + salon + "_Chapter", Owner());
    // Its steps are not to wake as steps of the story.
    chapter.SetActive(false);

    StoryAction& invitation = CreateAction<StoryAction>(chapter, "Q-" + salon);
    invitation.keepOpenOnReset = keepOpen;
    // The invitation is met on the map. A controller above the builder wins, and the global
    // instance serves a builder that stands outside a story.
    invitation.location = story ? story->MapLocation : StoryModController::Instance->MapLocation;
    invitation.openingLocation = salonLocation;
    // Without a cut scene the type stays defaultAction, which StoryAction::Validate accepts with
    // an empty myCutScene.
    if (!startingCutScene.str.empty()) {
        invitation.actionType = StoryAction::StoryActionType::cutSceneAction;
        invitation.myCutScene = startingCutScene;
    }

    CreateAction<EnterStorySaloon>(chapter, "Enter" + salon).location = salonLocation;

    SalonGamePlayAction& play = CreateAction<SalonGamePlayAction>(chapter, "Play" + salon);
    play.location = salonLocation;
    play.exitLocation = exitLocation;
    // Unlocks and clothes belong to the visit, so they do not come with the invitation, which is
    // only given the salon to open.
    play.groupsToUnlock = groupsToUnlock;
    play.itemsToEquip = itemsToEquip;

    RewardAction& pay = CreateAction<RewardAction>(chapter, "CheckGold" + salon);
    pay.coins = 0;
    pay.location = exitLocation;
    return chapter;
}

} // namespace wenla
