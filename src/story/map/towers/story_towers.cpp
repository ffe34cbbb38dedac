/*
 * Decides what a tap does at towers that depend on the story: enter, set off a story action, or
 * explain in a pop-up why nothing happens. The cafe loads its scene only after a cut scene has
 * finished, and the gift store enters through its base class. The college leaves the entry to the
 * story and loads nothing here.
 */
#include "story/map/towers/story_towers.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/save/prefs.h"
#include "shell/sound/sound_manager.h"
#include "shell/transitions/loading_screen.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/finale/final_screen_ovia.h"
#include "story/map/road_map_manager.h"
#include "story/steps/salon_actions.h"

namespace wenla {

namespace {

constexpr const char* kOutsideStoryText = "Not in story mod this function unavailable";

} // namespace

void CafeTower::Describe(TypeTable<CafeTower>& type) {
    type.Base<Tower>().Required("afterStory", &CafeTower::afterStory);
}

void CafeTower::OnTowerPress() {
    onTowerPressed.Raise(true);
    if (!CheckDownloadStatus()) {
        ShowDownloadInfo();
        return;
    }
    if (!StoryModController::InStoryMod()) {
        RoadMapManager::inst->ShowPopUp(kOutsideStoryText);
        return;
    }
    // Tested before the story's action, so a completed story shows the finale and starts neither
    // the music nor a cut scene.
    if (Prefs::MainStoryComplete()) {
        afterStory->Show();
        return;
    }
    SoundManager::Instance->PlayAudioClip("music_restaurant", SoundManager::AudioType::PhoneMusic);
    // Only an accepted action sets up the listener; after a refusal the cafe's scene is not
    // loaded.
    if (StoryModController::Instance->CheckActionFromLocation(correspondingLocation)) {
        CutSceneManager::OnCutSceneFinished.AddOnce(*this, &CafeTower::EnterAfterCutScene);
    }
}

void CafeTower::EnterAfterCutScene() {
    CutSceneManager::OnCutSceneFinished.Remove(*this);
    LoadingScreen::Instance->LoadNewScene(correspondingLocation->scene.key);
}

void GiftStoreTower::Describe(TypeTable<GiftStoreTower>& type) {
    type.Base<Tower>().Required("closedTextKey", &GiftStoreTower::closedTextKey);
}

void GiftStoreTower::OnTowerPress() {
    onTowerPressed.Raise(true);
    // The order matters: outside the story the first test fails, and the current action is not
    // asked for. Inside it, the store opens only while that action is an EnterGiftStore.
    if (StoryModController::InStoryMod() &&
        StoryModController::Instance->CurrentAction().As<EnterGiftStore>()) {
        SceneMoveTower::OnTowerPress();
    } else {
        RoadMapManager::inst->ShowPopUp(closedTextKey.Text());
    }
}

void CollegeTower::Describe(TypeTable<CollegeTower>& type) {
    type.Base<Tower>()
        .Required("textKeyForPopup", &CollegeTower::textKeyForPopup)
        .Field("conditionTower", &CollegeTower::conditionTower);
}

void CollegeTower::Validate(ContentCheck& check) const {
    Tower::Validate(check);
    check.Expect(!Owner().IsActive(), "must start inactive");
}

void CollegeTower::OnStart() {
    if (conditionTower && StoryModController::InStoryMod() &&
        StoryModController::Instance->CurrentProgressData.achievementsAvailable) {
        // The swap comes before the base's OnStart, whose UpdateLock reads this tower's index from
        // the map's list to number the mark.
        RoadMapManager::inst->ReplaceTower(*this, *conditionTower);
    }
    Tower::OnStart();
}

void CollegeTower::OnTowerPress() {
    onTowerPressed.Raise(true);
    // Play outside the story and a refusal by the story end alike, in the pop-up.
    const bool accepted = StoryModController::InStoryMod() &&
                          StoryModController::Instance->CheckActionFromLocation(correspondingLocation);
    if (!accepted) {
        RoadMapManager::inst->ShowPopUp(textKeyForPopup.Text());
    }
}

} // namespace wenla
