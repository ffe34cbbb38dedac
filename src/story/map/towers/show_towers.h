/// The towers that lead to a competition. Several stand for one location, and open level by level.
#pragma once

#include "story/map/towers/scene_move_tower.h"

namespace wenla {

/// Needs the wardrobe on the device.
class ModelShowTower final : public Tower {
public:
    /// Open from this level of the competition on.
    int level = 0;
    Ref<Location> homeLocation;

    bool IsOpen() const override;
    bool CheckDownloadStatus() const override;
    void Unlock() override;

    static void Describe(TypeTable<ModelShowTower>& type);

private:
    void OnTowerPress() override;
    void SetUpMarkDownloadStatus() override;
    void ShowDownloadInfo();
};

/// Leads to the show until its achievement is filled, and then to the reward room.
class RewardTower final : public SceneMoveTower {
public:
    /// The id of its achievement.
    int level = 0;
    Ref<Location> modelShowLocation;
    Ref<Location> rewardRoomLocation;
    Ref<Location> homeLocation;

    bool IsOpen() const override;
    void Unlock() override;
    void UpdateLock() override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<RewardTower>& type);

private:
    void OnTowerPress() override;
    void ShowProgress();
};

} // namespace wenla
