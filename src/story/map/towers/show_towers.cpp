/*
 * Leads to a competition, or to the reward room when the achievement allows it. ModelShowTower
 * waits for the dress-up bundle rather than for its location's scene, while RewardTower keeps the
 * scene check of its base. RewardTower also picks its correspondingLocation at each entry, and
 * that choice decides which place the story hears of after the load. Its mark is repainted from
 * the achievement data on each unlock and lock update.
 */
#include "story/map/towers/show_towers.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/content/download_manager.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/map/towers/tower_mark.h"
#include "story/rewards/achievement_data_base.h"
#include "story/rewards/room/reward_room.h"

namespace wenla {

using AddressableLoading::DownloadManager;
using AddressableLoading::LoadingOperation;

void ModelShowTower::Describe(TypeTable<ModelShowTower>& type) {
    type.Base<Tower>()
        .Field("level", &ModelShowTower::level)
        .Required("homeLocation", &ModelShowTower::homeLocation);
}

bool ModelShowTower::IsOpen() const {
    // Both conditions must hold: with level 3, the tower stays closed at competition level 2 and
    // opens at 3, provided that the base finds it open too.
    return Tower::IsOpen() && StoryModController::Instance->GetCompetitionLevel() >= level;
}

bool ModelShowTower::CheckDownloadStatus() const {
    return DownloadManager::Instance->DressUpDownloaded();
}

void ModelShowTower::Unlock() {
    // Null covers two cases, a bundle already on the device and a request that returned no
    // operation. Both go straight to the animation, so the unlock does not wait for a completion
    // that nobody would report.
    const Ref<LoadingOperation> download =
        CheckDownloadStatus() ? nullptr : DownloadManager::Instance->DownloadDressUpBundle();
    if (!download) {
        RunUnlockAnimation();
        return;
    }
    // Left true, the flag would keep the whole map closed to taps until the bundle arrived.
    InUnlockAnimation = false;
    Mark().StartTrackLoadingOperation(download);
    download->OnComplete.Add(*this, &ModelShowTower::RunUnlockAnimation);
}

void ModelShowTower::SetUpMarkDownloadStatus() {
    Mark().StartTrackLoadingOperation(DownloadManager::Instance->GetDressUpDownloadOperation());
}

void ModelShowTower::OnTowerPress() {
    const bool onDevice = CheckDownloadStatus();
    onTowerPressed.Raise(onDevice);
    if (onDevice) {
        GoToCompetition(*homeLocation);
    } else {
        ShowDownloadInfo();
        Log::Error("ModelShow should be loaded");
    }
}

void ModelShowTower::ShowDownloadInfo() {
    Ref<LoadingOperation> download = DownloadManager::Instance->GetDressUpDownloadOperation();
    if (!download || download->IsDone()) {
        download = DownloadManager::Instance->DownloadDressUpBundle();
        Mark().StartTrackLoadingOperation(download);
    }
    if (download) {
        DownloadManager::Instance->ShowProgress(*download);
    }
}

void RewardTower::Describe(TypeTable<RewardTower>& type) {
    type.Base<Tower>()
        .Field("level", &RewardTower::level)
        .Required("modelShowLocation", &RewardTower::modelShowLocation)
        .Required("rewardRoomLocation", &RewardTower::rewardRoomLocation)
        .Required("homeLocation", &RewardTower::homeLocation);
}

void RewardTower::Validate(ContentCheck& check) const {
    Tower::Validate(check);
    check.Expect(!!Owner().FindBelow<RewardTowerMark>(Search::IncludeInactive), "needs a RewardTowerMark");
}

bool RewardTower::IsOpen() const {
    const AchievementDataBase& achievements = AchievementDataBase::Instance();
    // The current achievement opens its tower before it is received, and a received one keeps its
    // tower open afterwards. With any other achievement the tower stays closed, even when its
    // location is unlocked.
    return Tower::IsOpen() && achievements.AchievementAvailable() &&
           (achievements.CurrentAchievementID() == level ||
            achievements.GetAchievementStatus(level) == AchievementStatus::Received);
}

void RewardTower::Unlock() {
    SceneMoveTower::Unlock();
    ShowProgress();
}

void RewardTower::UpdateLock() {
    Tower::UpdateLock();
    ShowProgress();
}

void RewardTower::ShowProgress() {
    const AchievementDataBase& achievements = AchievementDataBase::Instance();
    // The cast to a reference throws on any other kind of mark, which is why Validate asks for a
    // RewardTowerMark.
    const auto& mark = dynamic_cast<RewardTowerMark&>(Mark());
    mark.rewardIndicator->Owner().SetActive(IsOpen());
    mark.SetRewardIndicator(achievements.GetPercentComplete(level));
    mark.ActivateReadyToClaimEffects(IsOpen() && achievements.CanReceive(level));
}

void RewardTower::OnTowerPress() {
    // On failure this has already raised onTowerPressed(false) and shown the download, so true is
    // raised below only for an entry that goes ahead.
    if (!ConfirmOnDevice()) {
        return;
    }
    Tower::OnTowerPress();
    onTowerPressed.Raise(true);

    const StoryModController& story = *StoryModController::Instance;
    const bool unearned =
        AchievementDataBase::Instance().GetAchievementStatus(level) == AchievementStatus::Disabled;
    // A forced reward room wins over both other conditions. Without it, a Disabled achievement or
    // ModelShowTime() leads to the competition, and everything else to the reward room.
    if (story.GetForcedLocation() != rewardRoomLocation && (unearned || story.ModelShowTime())) {
        // Must be set before the entry, because ReportLocationAfterLoad takes its copy of
        // correspondingLocation there.
        correspondingLocation = modelShowLocation;
        GoToCompetition(*homeLocation);
    } else {
        correspondingLocation = rewardRoomLocation;
        // Read before the load, since the story's current location changes once the room's scene
        // is there.
        RewardRoom::exitLocation = story.GetCurrentLocation();
        EnterThrough(*rewardRoomLocation);
    }
}

} // namespace wenla
