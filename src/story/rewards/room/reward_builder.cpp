/*
 * Names the builder's lists for the type table, none of them as required, and does nothing else
 * with them.
 */
#include "story/rewards/room/reward_builder.h"

#include "engine/render/sprite.h"
#include "engine/types/type_table.h"

namespace wenla {

void RewardBuilder::ListOfRewards::Describe(TypeTable<ListOfRewards>& type) {
    type.Field("name", &ListOfRewards::name).Field("rewards", &ListOfRewards::rewards);
}

void RewardBuilder::Describe(TypeTable<RewardBuilder>& type) {
    type.Field("builtRewards", &RewardBuilder::builtRewards)
        .Field("rewardGroups", &RewardBuilder::rewardGroups)
        .Field("bigIcons", &RewardBuilder::bigIcons);
}

} // namespace wenla
