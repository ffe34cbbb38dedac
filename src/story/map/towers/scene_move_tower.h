/// A tower that leads to its location's scene, and downloads it first if it must.
#pragma once

#include "story/map/towers/tower.h"

namespace wenla {

namespace AddressableLoading {
class LoadingOperation;
} // namespace AddressableLoading
using AddressableLoading::LoadingOperation;

class SceneMoveTower : public Tower {
public:
    void Unlock() override;

protected:
    void OnTowerPress() override;
    void SetUpMarkDownloadStatus() override;

    /// False, after showing the download and raising `onTowerPressed(false)`, while its scene is missing.
    bool ConfirmOnDevice();
    /// Opens the download window, and starts the download if none is under way.
    void ShowDownloadInfo();

private:
    Ref<LoadingOperation> Download() const;
    void StartDownload();
};

} // namespace wenla
