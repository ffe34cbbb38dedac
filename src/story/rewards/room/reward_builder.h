/// What the authors of the reward room keep beside it: the trophies, by group, and their large pictures.
#pragma once

#include "engine/scene/component.h"
#include "story/rewards/room/reward_room.h"

namespace wenla {

class Sprite;

/// The game never reads it: the room's own list is what counts.
class RewardBuilder final : public Component {
public:
    struct ListOfRewards {
        std::string name;
        std::vector<Ref<SceneObject>> rewards;

        static void Describe(TypeTable<ListOfRewards>& type);
    };

    std::vector<RewardRoom::RewardInRoom> builtRewards;
    std::vector<ListOfRewards> rewardGroups;
    std::vector<Ref<Sprite>> bigIcons;

    static void Describe(TypeTable<RewardBuilder>& type);
};

} // namespace wenla
