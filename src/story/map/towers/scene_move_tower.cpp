/*
 * Takes the player to a location's scene, or fetches the scene first when it is not on the device.
 * Unlocking and tapping both branch on CheckDownloadStatus. A download started here is handed the
 * unlock animation to run at its end, and the tower's mark follows it meanwhile.
 */
#include "story/map/towers/scene_move_tower.h"

#include "shell/content/download_manager.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/location.h"
#include "story/map/road_map_manager.h"
#include "story/map/towers/tower_mark.h"

namespace wenla {

using AddressableLoading::DownloadManager;
using AddressableLoading::LoadingOperation;

void SceneMoveTower::Unlock() {
    if (CheckDownloadStatus()) {
        RunUnlockAnimation();
        return;
    }
    // The map takes taps during the download.
    InUnlockAnimation = false;
    StartDownload();
}

void SceneMoveTower::OnTowerPress() {
    Tower::OnTowerPress();
    if (!IsOpen() || !ConfirmOnDevice()) {
        return;
    }
    onTowerPressed.Raise(true);
    // The listener has to be in place before the load starts, or the story might not hear of the
    // arrival.
    ReportLocationAfterLoad();
    LoadingScreen::Instance->LoadNewScene(correspondingLocation->scene.key,
                                          LoadingScreen::ScreenStyle::Clouds);
}

bool SceneMoveTower::ConfirmOnDevice() {
    if (CheckDownloadStatus()) {
        return true;
    }
    onTowerPressed.Raise(false);
    ShowDownloadInfo();
    return false;
}

void SceneMoveTower::ShowDownloadInfo() {
    RoadMapManager::inst->DeselectAllTowers();
    // A finished operation counts as none, so a scene that is still missing is requested again.
    if (!Download() || Download()->IsDone()) {
        StartDownload();
    }
    // Looked up again, because StartDownload may have just created the operation. When there is
    // still none, no window opens.
    if (const Ref<LoadingOperation> download = Download()) {
        DownloadManager::Instance->ShowProgress(*download);
    }
}

void SceneMoveTower::SetUpMarkDownloadStatus() {
    Mark().StartTrackLoadingOperation(Download());
}

Ref<LoadingOperation> SceneMoveTower::Download() const {
    return DownloadManager::Instance->GetLoadingOperation(correspondingLocation->scene.key);
}

void SceneMoveTower::StartDownload() {
    DownloadManager::Instance->DownloadLocation(correspondingLocation->scene.key,
                                                {*this, &SceneMoveTower::RunUnlockAnimation});
    SetUpMarkDownloadStatus();
}

} // namespace wenla
