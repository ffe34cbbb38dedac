// What the baker checks in the story, so that no order of steps leaves a child with no way on.
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "engine/core/lists.h"
#include "engine/types/content_check.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/steps/achievement_actions.h"
#include "story/steps/competition_actions.h"
#include "story/steps/map_actions.h"
#include "story/steps/reward_actions.h"
#include "story/steps/salon_actions.h"
#include "story/steps/tutor_actions.h"

namespace wenla {

namespace {

// Has to cope with an empty reference, because `before_` is empty at the first step of the walk.
template <class... Kinds>
bool IsAnyOf(const Ref<StoryAction>& step) {
    return (static_cast<bool>(step.As<Kinds>()) || ...);
}

/// Walks through the steps as the player meets them, remembering what they have opened.
class StoryWalk {
public:
    // `openPlaces_` is filled through `Home()`, which reads `story_`, so `story_` must stay
    // declared before it. Home and the map count as open without a step opening them.
    StoryWalk(const StoryModController& story, ContentCheck& check)
        : story_(story), check_(check), openPlaces_{Home(), story.MapLocation} {}

    // Called once for the main story and once for each expansion, on the same walk. Opened places,
    // used chapter ids and the previous step therefore carry over from block to block.
    void Through(const std::vector<Chapter>& chapters) {
        for (const Chapter& chapter : chapters) {
            check_.Expect(!Contains(chapterIds_, chapter.chapterID), "the chapter id '{}' is taken",
                          chapter.chapterID);
            check_.Expect(!chapter.actions.empty(), "the chapter '{}' has no steps", chapter.chapterID);
            chapterIds_.push_back(chapter.chapterID);
            for (const Ref<StoryAction>& step : chapter.actions) {
                // The old step moves to `before_` as the new one comes in. It is not cleared
                // between chapters, so a chapter's first step still sees the last step of the
                // chapter before.
                before_ = std::exchange(step_, step);
                CheckPlace();
                CheckOrder(step == chapter.actions.front());
                CheckCutScenes();
                CheckTutorial();
                // Recorded after the checks, so a step cannot count as open a place that it opens
                // itself.
                openPlaces_.push_back(step->openingLocation);
                openGroups_.insert(openGroups_.end(), step->groupsToUnlock.begin(),
                                   step->groupsToUnlock.end());
            }
        }
    }

    /// After the last chapter.
    void CheckWardrobe(const EquippableItemGroupList& wardrobe) const {
        std::vector<TypeItem> coveredAtFirst;
        for (const Ref<EquippableItemGroup>& group : wardrobe.groups) {
            // A closed category needs some step, in the main story or an expansion, that unlocks
            // it.
            check_.Expect(!group->closed || Contains(openGroups_, group), "no step opens the category {}",
                          group->Name());
            for (const Ref<EquippableItem>& item : group->items) {
                // Hidden items and those that open with a salon do not count, even in an open
                // category. One item whose types include both body and legs is enough; a body item
                // in an open category with the legs item in a closed one is not.
                if (!group->closed && !item->hidden && !item->openWithSaloon) {
                    coveredAtFirst.insert(coveredAtFirst.end(), item->typeItem.begin(), item->typeItem.end());
                }
            }
        }
        // Categories only ever open, so what holds at the start holds at every stage.
        check_.Expect(Contains(coveredAtFirst, TypeItem::Body) && Contains(coveredAtFirst, TypeItem::Legs),
                      "she cannot leave home: nothing that is open from the start covers her body and legs");
    }

private:
    Ref<Location> Home() const { return story_.locations.front(); }

    // The rule completes the sentence "the step X ...", so its text has to begin with a verb. The
    // failure is reported at the place where the step is written.
    void Expect(bool holds, std::string_view rule) const {
        if (!holds) {
            check_.FailAt(step_->WrittenAt(), Format("the step {} {}", step_->Name(), rule));
        }
    }

    void CheckPlace() const {
        const Ref<Location> place = step_->location;
        const Ref<Location> forced = step_->forcingLocation;
        // The three references may be empty; what is named must be in the story's list, whatever
        // the rules below allow.
        for (const Ref<Location>& named : {place, forced, step_->openingLocation}) {
            Expect(!named || Contains(story_.locations, named),
                   "names a location that the story does not list");
        }
        // The finale's exit is reached by the finale itself, not by travelling, so no step has to
        // open it. Its lack of a scene is what is tested instead.
        if (IsAnyOf<FinalCutSceneAction>(before_)) {
            Expect(!place->scene, "follows the finale, so it waits at the finale's exit, which has no scene");
        } else {
            Expect(Contains(openPlaces_, place), "waits at a location that no step before it opens");
        }
        // A step that waits in a salon may force her to that salon or to the map, but not to home.
        Expect(!forced || forced == place || forced == story_.MapLocation,
               "forces her away from where it waits");
        // Once the rule above holds, this one can fail only where she is forced to the very place
        // the step waits at and that place has no scene.
        Expect(!forced || forced->scene || forced == story_.MapLocation,
               "forces her to a location without a scene, and the map would go on doing so");
        Expect(!IsAnyOf<GainRewardAction, StickerCollectionAction>(step_) || !forced ||
                   forced == story_.MapLocation,
               "waits for score, which she earns only when forced nowhere or to the map");
        Expect(step_->itemsToEquip.empty() || place != Home(),
               "dresses her at home, where the doll would save over it");
        Expect(!IsAnyOf<TravelAction, UpdateLocationSetAction, FinalCutSceneAction, RoadMapTutorStoryAction,
                        CollegeButtonIntroduction>(step_) ||
                   place == story_.MapLocation,
               "works only on the map");
        Expect(!IsAnyOf<DressUpStoryAction, DressUpTutorAction>(step_) || place == Home(),
               "works only at home");
    }

    // A continue restarts a chapter at home with its first step, so a first step must not count on
    // what the step before it left on screen.
    void CheckOrder(bool startsChapter) const {
        if (IsAnyOf<SalonGamePlayAction>(step_)) {
            // Testing `startsChapter` first also keeps `before_` from being read at the first step
            // of the walk, where it is empty.
            Expect(!startsChapter && before_->location == step_->location,
                   "plays a salon, so the step before it in its chapter must be in that salon");
            Expect(!IsAnyOf<EnterGiftStore>(before_),
                   "waits in the gift store, whose tower would not let her back in");
        }
        Expect(!startsChapter || !IsAnyOf<FinalCutSceneAction>(before_),
               "waits for the finale, which a continue of its chapter would not show");
        // The step before may belong to the previous chapter or block, so two competitions that
        // meet at such a border are refused as well.
        Expect(!IsAnyOf<CompetitionAction>(step_) || !IsAnyOf<CompetitionAction>(before_),
               "follows another competition, whose show would complete it too");
    }

    void CheckCutScenes() const {
        if (step_->HasCutScene()) {
            CutSceneManager::ExpectCutScene(check_, *step_, step_->myCutScene.str);
            // A cut scene has to be asked for by the action type or by the kind of step, and some
            // kinds ignore it in either case. A `RewardAction` typed as `cutSceneAction` passes
            // the first half and fails the second.
            const bool asked = step_->actionType == StoryAction::StoryActionType::cutSceneAction ||
                               IsAnyOf<AchievementQuestAction>(step_);
            Expect(asked && !IsAnyOf<RewardAction, CompetitionAction, UpdateLocationSetAction, TutorAction,
                                     DressUpTutorAction>(step_),
                   "would never play its cut scene");
        }
        // These steps carry a list of their own besides `myCutScene`, so its names are checked one
        // by one.
        if (const Ref<StickerCollectionAction> stickers = step_.As<StickerCollectionAction>()) {
            for (const CutSceneDropList& cutScene : stickers->availableCutScenes) {
                CutSceneManager::ExpectCutScene(check_, *step_, cutScene.str);
            }
        }
    }

    // Tests the step against what earlier steps left in `hallOpenedAt_` and `leftMapSinceHall_`,
    // and updates the two only at the end.
    void CheckTutorial() {
        if (IsAnyOf<CollegeButtonIntroduction>(step_)) {
            Expect(hallOpenedAt_ && leftMapSinceHall_,
                   "points at the prize button, which shows only on a map loaded after a step has begun the "
                   "achievements");
        } else if (const Ref<TutorAction> tutorial = step_.As<TutorAction>()) {
            const TutorName name = tutorial->startingStateOfTutor;
            // While a step is at work the player cannot travel. These two tutorials are therefore
            // left to `RoadMapTutorStoryAction`, which below accepts just this pair.
            Expect(name != TutorName::MoveToModelShowHome && name != TutorName::PressHomeButton,
                   "holds the story, so the map would refuse the tap that its tutorial asks for");
            Expect(name != TutorName::DressUp && name != TutorName::ModelShow,
                   "starts a tutorial whose windows only the room's own tutorial step opens");
            // Comparing with the recorded hall also refuses this tutorial before any step has
            // begun the achievements.
            Expect(name != TutorName::RewardRoom || (hallOpenedAt_ && step_->location == hallOpenedAt_),
                   "starts the prize hall's tutorial somewhere other than the hall");
        }
        if (const Ref<DressUpTutorAction> tutorial = step_.As<DressUpTutorAction>()) {
            Expect(OneOf(tutorial->tutorToPlay, TutorName::DressUp, TutorName::ModelShow,
                         TutorName::RewardAchievementButton),
                   "starts a tutorial that the room has no windows for");
        }
        if (const Ref<RoadMapTutorStoryAction> tutorial = step_.As<RoadMapTutorStoryAction>()) {
            Expect(OneOf(tutorial->tutorName, TutorName::MoveToModelShowHome, TutorName::PressHomeButton),
                   "starts a tutorial whose first step is not on the map");
        }
        // The step that begins the achievements clears the flag, a following step on the map
        // leaves it false, and one in a salon sets it. From then on the prize button may be
        // pointed at.
        if (IsAnyOf<InitAchievementAction>(step_)) {
            hallOpenedAt_ = step_->openingLocation;
            leftMapSinceHall_ = false;
        } else if (step_->location != story_.MapLocation) {
            leftMapSinceHall_ = true;
        }
    }

    template <class T>
    static bool OneOf(T value, auto... values) {
        return ((value == values) || ...);
    }

    const StoryModController& story_;
    ContentCheck& check_;
    // Starts with the end marker, so no chapter may use it as an id: `ChapterIndex` would take
    // such a chapter for a finished block.
    std::vector<std::string> chapterIds_{std::string(StoryModController::EndOfContentID)};
    std::vector<Ref<Location>> openPlaces_;
    std::vector<Ref<EquippableItemGroup>> openGroups_;
    Ref<StoryAction> step_;
    Ref<StoryAction> before_;
    /// The prize hall, once a step has begun the achievements; and whether a scene has changed since.
    Ref<Location> hallOpenedAt_;
    bool leftMapSinceHall_ = false;
};

} // namespace

void StoryModController::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(locations.front()->scene),
                 "the first location is home, and needs a scene");
    check.Expect(Contains(locations, MapLocation), "the map is not among the locations");

    // One walk follows the order of play, the main story and then the expansions by position, so a
    // later block may rely on what an earlier one opened.
    StoryWalk walk(*this, check);
    walk.Through(mainStoryChapters);
    for (int position = 0; position < Count(DlCExpansions); ++position) {
        // The story uses an expansion's id as its index and adds one to reach the next, so id and
        // position must agree.
        check.Expect(DlCExpansions[position]->id == position, "expansion {} must have that id", position);
        walk.Through(DlCExpansions[position]->Chapters);
    }
    // Comes after the walks, as it needs the categories that the steps of every block unlock.
    if (wardrobe) {
        walk.CheckWardrobe(*wardrobe);
    }
}

} // namespace wenla
