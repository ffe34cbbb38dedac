/// The steps that pay coins, and make final those that earlier steps booked.
#pragma once

#include "story/steps/story_action.h"

namespace wenla {

/// Never plays its cut scene. With no coins of its own it still confirms a salon's pay.
class RewardAction : public StoryAction {
public:
    int coins = 0;

    void OnConditionComplete() override;
    void CompleteAction() override;
    void CompleteDebug() override;

    static void Describe(TypeTable<RewardAction>& type);
};

class LastReward final : public RewardAction {};

/// Opens the map's final reward window, and goes on when that has paid.
class CongratulationRoadMapAction final : public StoryAction {
public:
    int rewardCount = 0;

    void OnConditionComplete() override;

    static void Describe(TypeTable<CongratulationRoadMapAction>& type);

private:
    void Begin() override;
};

} // namespace wenla
