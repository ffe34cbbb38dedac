/*
 * Ties story steps to the achievement database and the sticker service. The achievement steps read
 * or change the database when they are checked or completed. The sticker step listens for unlocks
 * from Activate until it completes or its waits are cancelled, and uses the ready flag to pass
 * each new sticker from the event to the next CheckAction.
 */
#include "story/steps/achievement_actions.h"

#include "engine/scene/container.h"
#include "engine/types/type_table.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/engine/story_mod_controller.h"
#include "story/rewards/achievement_data_base.h"
#include "story/rewards/sticker_service.h"

namespace wenla {

void InitAchievementAction::CompleteAction() {
    Progress().achievementsAvailable = true;
    AchievementDataBase::Instance().InitAchievements();
    StoryAction::CompleteAction();
}

void InitAchievementAction::CompleteDebug() {
    Progress().achievementsAvailable = true;
    // Unlike CompleteAction, this leaves achievements alone that are already under way.
    if (!AchievementDataBase::Instance().AchievementAvailable()) {
        AchievementDataBase::Instance().InitAchievements();
    }
    StoryAction::CompleteDebug();
}

void InitAchievementAction::ResetAction() {
    AchievementDataBase::Instance().ResetDataBase();
    StoryAction::ResetAction();
}

void AchievementQuestAction::Describe(TypeTable<AchievementQuestAction>& type) {
    type.Base<StoryAction>().Field("achievementID", &AchievementQuestAction::achievementID);
}

// Replaces the base behaviour: the cut scene plays while the achievement cannot be received yet,
// and otherwise the story moves on at once.
void AchievementQuestAction::OnConditionComplete() {
    ready = false;
    if (HasCutScene() && !AchievementDataBase::Instance().CanReceive(achievementID)) {
        Story().StartActionCutScene(myCutScene.str);
    } else {
        Story().GoNext();
    }
}

void GainRewardAction::Describe(TypeTable<GainRewardAction>& type) {
    type.Base<StoryAction>().Field("rewardID", &GainRewardAction::rewardID);
}

bool GainRewardAction::IsConditionMet(const Ref<Location>& loc) const {
    return StoryAction::IsConditionMet(loc) &&
           AchievementDataBase::Instance().GetAchievementStatus(rewardID) == AchievementStatus::Received;
}

void StickerCollectionAction::Describe(TypeTable<StickerCollectionAction>& type) {
    type.Base<StoryAction>().Required("availableCutScenes", &StickerCollectionAction::availableCutScenes);
}

void StickerCollectionAction::Activate() {
    StoryAction::Activate();
    // Takes the project container's service, not StickerService::Instance, which is a separate
    // object with its own event and list.
    stickers_ = Container::Project().Resolve<StickerService>();
    skip_ = stickers_->AllStickersAvailable();
    if (!skip_) {
        stickers_->onStickerUnlocked.AddOnce(*this, &StickerCollectionAction::OnStickerUnlocked);
    }
}

bool StickerCollectionAction::CheckAction(const Ref<Location>& loc) {
    if (skip_) {
        OnConditionComplete();
    }
    if (!ready || !IsConditionMet(loc)) {
        return false;
    }
    // Cleared so that the scene runs once; the next unlock in story mode sets it again.
    ready = false;
    // Asked again here because OnStickerUnlocked ignores unlocks outside story mode, and the last
    // one may have been among them.
    if (stickers_->AllStickersAvailable()) {
        OnConditionComplete();
        return true;
    }
    // The result stays false, as the step goes on waiting after this scene.
    CutSceneManager::Instance->RunCutScene(availableCutScenes.at(currentCutScene_).str);
    return false;
}

void StickerCollectionAction::OnStickerUnlocked() {
    if (!StoryModController::InStoryMod()) {
        return;
    }
    if (stickers_->AllStickersAvailable()) {
        OnConditionComplete();
    } else {
        // With three scenes the index runs 0, 1, 2, 0. It moves before a scene is played, so the
        // first unlock leads to scene 1. The list must not be empty, as the remainder by zero is
        // undefined.
        currentCutScene_ = (currentCutScene_ + 1) % Count(availableCutScenes);
        ready = true;
    }
}

// Stops listening first, so that an unlock raised while the story moves on cannot complete the
// step twice.
void StickerCollectionAction::OnConditionComplete() {
    StopListening();
    StoryAction::OnConditionComplete();
}

void StickerCollectionAction::CancelWaits() {
    StopListening();
    StoryAction::CancelWaits();
}

void StickerCollectionAction::StopListening() {
    // Null until Activate has run, and waits may be cancelled before that.
    if (stickers_) {
        stickers_->onStickerUnlocked.Remove(*this);
    }
}

} // namespace wenla
