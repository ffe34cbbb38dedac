/*
 * Gives the type table the builder's path, template, count and towers under their names; none of
 * them is required, and nothing is computed or placed here.
 */
#include "story/map/towers/reward_tower_road_builder.h"

#include "engine/physics/bezier_path.h"
#include "engine/types/type_table.h"
#include "story/map/towers/show_towers.h"

namespace wenla {

void RewardTowerRoadBuilder::Describe(TypeTable<RewardTowerRoadBuilder>& type) {
    type.Field("path", &RewardTowerRoadBuilder::path)
        .Field("rewardTowerTemplate", &RewardTowerRoadBuilder::rewardTowerTemplate)
        .Field("rewardCount", &RewardTowerRoadBuilder::rewardCount)
        .Field("towers", &RewardTowerRoadBuilder::towers);
}

} // namespace wenla
