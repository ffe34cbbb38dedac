/// What the authors of the map keep beside it: how the reward towers were laid along a road.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class BezierPath;
class RewardTower;

/// The game never runs it: the towers stand in the scene.
class RewardTowerRoadBuilder final : public Component {
public:
    Ref<BezierPath> path;
    Ref<RewardTower> rewardTowerTemplate;
    int rewardCount = 0;
    std::vector<Ref<RewardTower>> towers;

    static void Describe(TypeTable<RewardTowerRoadBuilder>& type);
};

} // namespace wenla
