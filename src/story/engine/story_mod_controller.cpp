/*
 * Runs the story as a small state machine around `statement`. While it is checkAction, OnUpdate
 * offers the current location to the current step; a cut scene or tutorial switches it to
 * inAction; GoNext completes the step and arms the next. At a chapter's end it saves, waits for
 * the coin counters, and then starts the next chapter, stops for a continue or finishes the story.
 * The content ID in CurrentProgressData decides which list of chapters all of this works on.
 */
#include "story/engine/story_mod_controller.h"

#include "dressup/show/model_show_rule.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "engine/types/type_table.h"
#include "shell/coins/gold_counter.h"
#include "shell/save/data_migration_utility.h"
#include "shell/save/prefs.h"
#include "shell/transitions/loading_screen.h"
#include "shell/util/singleton.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/engine/location.h"
#include "story/map/road_map_manager.h"
#include "story/steps/competition_actions.h"
#include "story/steps/salon_actions.h"
#include "story/tutorial/tutor_brain.h"

#include <utility>

namespace wenla {

void StoryModController::HeroSet::Describe(TypeTable<HeroSet>& type) {
    type.Field("stage", &HeroSet::stage).Required("items", &HeroSet::items);
}

// The cast on MoveToLocation picks the overload that takes a Location, as the bare name would be
// ambiguous.
void StoryModController::Describe(TypeTable<StoryModController>& type) {
    using Story = StoryModController;
    type.Required("defaultHeroSets", &Story::defaultHeroSets)
        .Required("mainCharacterId", &Story::mainCharacterId)
        .Field("wardrobe", &Story::wardrobe)
        .Required("mainStoryChapters", &Story::mainStoryChapters)
        .Field("DlCExpansions", &Story::DlCExpansions)
        .Required("locations", &Story::locations)
        .Required("MapLocation", &Story::MapLocation)
        .Field("onLocationUpdate", &Story::onLocationUpdate)
        .State("inStory", &Story::inStory)
        .State("statement", &Story::statement)
        .State("chapterNumber", &Story::chapterNumber_)
        .State("step", &Story::CurrentStepName)
        .State("pauses", &Story::pauses_)
        .State("CurrentProgressData", &Story::CurrentProgressData)
        .Operation("MoveToLocation", static_cast<void (Story::*)(Location&)>(&Story::MoveToLocation))
        .Operation("StartTutorHomeButton", &Story::StartTutorHomeButton)
        .Operation("UpgradeStoryDollState", &Story::UpgradeStoryDollState)
        .Operation("AssignCompetition", &Story::AssignCompetition)
        .Operation("UnlockStyleBtn", &Story::UnlockStyleBtn);
}

// Defaulted here, where ModelShowRuleDispatcher is a complete type, which destroying the owning
// pointer needs.
StoryModController::StoryModController() = default;
StoryModController::~StoryModController() = default;

void StoryModController::OnWake() {
    ClaimPersistentSingleton(Instance, *this);
}

void StoryModController::OnStart() {
    // GetCurrentModelShowRule dereferences this, so it can be called only after the start.
    modelShowRuleDispatcher = std::make_unique<ModelShowRuleDispatcher>();
    DataMigrationUtility::CheckData();
    OnCompetitionFinished.Add(*this, [this] { modelShowTime = false; });
}

void StoryModController::OnUpdate() {
    const Ref<LoadingScreen> cover = LoadingScreen::Instance;
    // The check repeats on every update until `statement` changes. With no loading screen, or
    // during a load, the step is not asked, since the current location may be about to change.
    if (statement == Statements::checkAction && !InPause() && cover && !cover->inLoading) {
        CheckActionFromLocation(currentLocation_);
    }
}

// -1 selects the main story and 0 the first expansion; an ID outside the list throws.
const std::vector<Chapter>& StoryModController::Chapters() const {
    const int content = CurrentProgressData.currentContentID;
    return content == ProgressData::kMainStory ? mainStoryChapters : DlCExpansions.at(content)->Chapters;
}

std::vector<Chapter>& StoryModController::Chapters() {
    // Casting const away is allowed because this overload is called on an object that is not
    // const.
    return const_cast<std::vector<Chapter>&>(std::as_const(*this).Chapters());
}

const Chapter* StoryModController::CurrentChapter() const {
    // Null outside the story, and also once chapterNumber_ has moved past the last chapter.
    return inStory && HasIndex(Chapters(), chapterNumber_) ? &Chapters()[chapterNumber_] : nullptr;
}

// Expansions come before the main story. The pointers lead into the chapter lists themselves, so
// they hold only while those lists are not resized.
std::vector<const Chapter*> StoryModController::AllChapters() const {
    std::vector<const Chapter*> all;
    for (const Ref<DLCExpansion>& expansion : DlCExpansions) {
        for (const Chapter& chapter : expansion->Chapters) {
            all.push_back(&chapter);
        }
    }
    for (const Chapter& chapter : mainStoryChapters) {
        all.push_back(&chapter);
    }
    return all;
}

// Null without a current chapter or once its steps have run out; the queries below rely on this to
// answer for free play too.
Ref<StoryAction> StoryModController::CurrentAction() const {
    const Chapter* chapter = CurrentChapter();
    return chapter ? chapter->currentAction() : nullptr;
}

std::string StoryModController::CurrentStepName() const {
    return CurrentAction() ? CurrentAction()->Name() : "";
}

Ref<Location> StoryModController::GetForcedLocation() const {
    return CurrentAction() ? CurrentAction()->forcingLocation : nullptr;
}

Ref<Location> StoryModController::GetTargetLocation() const {
    return CurrentAction() ? CurrentAction()->location : nullptr;
}

bool StoryModController::IsPlayerForcedToMap() const {
    return GetForcedLocation() == MapLocation;
}

// A step that forces her to any place but the map blocks scoring; one that forces nothing does
// not.
bool StoryModController::CanGetAchievementScore() const {
    return inStory && CurrentProgressData.achievementsAvailable &&
           (!GetForcedLocation() || IsPlayerForcedToMap());
}

std::vector<Ref<EquippableItem>> StoryModController::GetCurrentHeroDefaultSet() const {
    // The fallback, and the floor of the search, which only moves up from here: the first set
    // needs the lowest stage. An empty list throws.
    const HeroSet* choice = &defaultHeroSets.at(0);
    for (const HeroSet& set : defaultHeroSets) {
        // Picks the highest stage already reached, whatever the order of the later sets. With
        // stages 0, 20 and 50 and progress 30, it takes 20.
        if (set.stage <= CurrentProgressData.currentStoryDollProgress && set.stage > choice->stage) {
            choice = &set;
        }
    }
    return choice->items;
}

ModelShowRuleType StoryModController::GetCurrentModelShowRuleType() const {
    const Ref<CompetitionAction> competition = CurrentAction().As<CompetitionAction>();
    return competition ? competition->ruleType : ModelShowRuleType::Default;
}

const ModelShowRule& StoryModController::GetCurrentModelShowRule() const {
    return *modelShowRuleDispatcher->GetRule(GetCurrentModelShowRuleType());
}

std::vector<Ref<EquippableItem>> StoryModController::GetCurrentStyle() const {
    const Ref<CompetitionAction> competition = CurrentAction().As<CompetitionAction>();
    return competition ? competition->competitionStyle : std::vector<Ref<EquippableItem>>();
}

// False only when the current step is an entry to the very salon she is in. The query then also
// preloads that step's cut scene, if it has one.
bool StoryModController::CanMiniGameStart() const {
    const Ref<EnterStorySaloon> entry = CurrentAction().As<EnterStorySaloon>();
    if (!entry || entry->location != currentLocation_) {
        return true;
    }
    if (entry->HasCutScene()) {
        CutSceneManager::Instance->PreLoadScene(entry->myCutScene.str);
    }
    return false;
}

void StoryModController::SetInPause(bool paused) {
    // Counts nested pauses: two pauses and one resume leave 1. A surplus resume stays at 0 and so
    // cannot cancel a later pause.
    pauses_ = Max(0, pauses_ + (paused ? 1 : -1));
}

void StoryModController::ChangeLocation(Ref<Location> location) {
    // A null place keeps the previous one, whereas MoveToLocation by scene name clears it when no
    // location matches.
    if (location) {
        currentLocation_ = std::move(location);
    }
}

void StoryModController::MoveToLocation(Location& location) {
    LoadingScreen::Instance->LoadNewScene(location.scene.key);
    // Runs after this call has returned, so it holds a Ref to the place. Until the load completes,
    // the old location stays current.
    LoadingScreen::Instance->WaitForLoadComplete(
        {*this, [this, place = Ref<Location>(location)] { ChangeLocation(place); }});
}

void StoryModController::MoveToLocation(const std::string& sceneName) {
    currentLocation_ = nullptr;
    for (const Ref<Location>& location : locations) {
        if (location->scene.key == sceneName) {
            currentLocation_ = location;
            return;
        }
    }
}

// Updates the progress record in memory only; nothing is saved here.
void StoryModController::Travel(Location& location) {
    lastLocation = location;
    CurrentProgressData.lastSavedLocation = location.Name();
}

void StoryModController::OpenLocation(Location& location) {
    location.locked = false;
    Prefs::SetLocationStatus(location, true);
    // Raised last, so that listeners find both the flag and the stored status already open.
    onLocationUpdate.Raise(location);
}

void StoryModController::InitLocations() {
    for (const Ref<Location>& location : locations) {
        location->locked = !Prefs::CheckLocationOpen(*location);
    }
}

bool StoryModController::CheckActionFromLocation(Ref<Location> location) {
    const Ref<StoryAction> action = CurrentAction();
    return action && action->CheckAction(location);
}

void StoryModController::GoNext() {
    // None once the player has left for free dress-up; her next continue replays the chapter.
    if (!CurrentAction()) {
        return;
    }
    // Stays bound to the finished chapter after chapterNumber_ moves on, so its own
    // waitBeforeStart is the one passed below.
    Chapter& chapter = Chapters()[chapterNumber_];
    const bool chapterIsOver = chapter.NextAction();
    statement = Statements::checkAction;
    if (chapterIsOver) {
        ++chapterNumber_;
        // Saved after the number has moved on, because the record names the chapter that a
        // continue starts.
        SaveProgress();
        StartRoutine(GoOnWhenCoinsAreCounted(chapter.waitBeforeStart));
    }
}

Routine StoryModController::GoOnWhenCoinsAreCounted(bool waitsForContinue) {
    // Keeps OnUpdate from checking steps while the coins are still being counted.
    statement = Statements::inAction;
    co_await Until([] { return GoldCounter::Inst().CountersReady(); });
    // Tested first, so waitBeforeStart has no effect on the last chapter: with five chapters,
    // number 5 finishes the story.
    if (chapterNumber_ >= Count(Chapters())) {
        FinishStory();
    } else if (waitsForContinue) {
        statement = Statements::freeGame;
    } else {
        StartCurrentChapter();
    }
}

void StoryModController::StartCurrentChapter() {
    // A chapter without a first step disables the checks instead of leaving OnUpdate to poll for
    // nothing.
    statement =
        Chapters().at(chapterNumber_).StartChapter(0) ? Statements::checkAction : Statements::disabled;
}

Callback<> StoryModController::UnlessRestarted(Callback<> call) {
    // Copies the restart count now and compares it when called. If it was 2 and restarts_ is 3 by
    // then, the call is dropped, so a cut scene from before a restart cannot advance the new run.
    return {*this, [this, call = std::move(call), restarts = restarts_] {
                if (restarts == restarts_) {
                    call();
                }
            }};
}

void StoryModController::StartActionCutScene(const std::string& cutScene) {
    // Set before the scene starts, so that the next update does not trigger the same step again.
    statement = Statements::inAction;
    CutSceneManager::Instance->RunCutScene(cutScene, UnlessRestarted([this] { GoNext(); }));
}

// Unlike StartActionCutScene, this passes on no callback to GoNext.
void StoryModController::StartTutorAction(TutorName tutor) {
    statement = Statements::inAction;
    StartRoutine(TutorBrain::inst().StartTutor(tutor));
}

void StoryModController::StartTutorHomeButton() {
    // Does nothing away from the map. `statement` is left alone, so the story's own checks go on
    // during this tutorial.
    if (RoadMapManager::inst) {
        RoadMapManager::inst->ActivateTutoPart("PressHome");
        StartRoutine(TutorBrain::inst().StartTutor(TutorName::PressHomeButton));
    }
}

} // namespace wenla
