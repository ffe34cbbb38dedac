/*
 * Pays coins in two stages: they are booked as provisional when a step's condition is met and
 * confirmed when it completes. Confirm is not tied to one step's amount, so it is called even
 * where the step itself booked nothing.
 */
#include "story/steps/reward_actions.h"

#include "engine/types/type_table.h"
#include "shell/coins/gold_counter.h"
#include "story/engine/story_mod_controller.h"
#include "story/map/road_map_manager.h"

namespace wenla {

void RewardAction::Describe(TypeTable<RewardAction>& type) {
    type.Base<StoryAction>().Field("coins", &RewardAction::coins);
}

void RewardAction::OnConditionComplete() {
    ready = false;
    HoldStory();
    // With 0 coins there is no booking and no GoldGained event, but the story still goes on.
    if (coins != 0) {
        GoldCounter::Inst().AddProvisionalCoins(coins);
        GoldCounter::GoldGained.Raise(coins);
    }
    Story().GoNext();
}

void RewardAction::CompleteAction() {
    StoryAction::CompleteAction();
    GoldCounter::Inst().Confirm();
}

// Adds the coins directly, since this path does not book them through OnConditionComplete first.
void RewardAction::CompleteDebug() {
    StoryAction::CompleteDebug();
    GoldCounter::Inst().AddCoins(coins);
}

void CongratulationRoadMapAction::Describe(TypeTable<CongratulationRoadMapAction>& type) {
    type.Base<StoryAction>().Field("rewardCount", &CongratulationRoadMapAction::rewardCount);
}

void CongratulationRoadMapAction::Begin() {
    RoadMapManager::inst->PayFinishReward(rewardCount,
                                          Story().UnlessRestarted([this] { OnConditionComplete(); }));
}

void CongratulationRoadMapAction::OnConditionComplete() {
    // Confirmed before the base version lets the story go on.
    GoldCounter::Inst().Confirm();
    StoryAction::OnConditionComplete();
}

} // namespace wenla
