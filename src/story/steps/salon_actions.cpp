/*
 * Connects story steps to the salon table, the doll's looks and the coin counter. Entering starts
 * the table as the step completes; the game step then waits for that table to finish, stores the
 * chosen items and may advance the doll's stage. The table and the selector are reached through
 * static instances that can be null, so the game step tests for them before use.
 */
#include "story/steps/salon_actions.h"

#include "dressup/choices/story_mod_selector.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/exits/return_from_saloon_btn.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "shell/coins/gold_counter.h"
#include "story/engine/location.h"

namespace wenla {

using StoryDoll::StoryModSelector;

void EnterStorySaloon::CompleteAction() {
    StoryAction::CompleteAction();
    MiniGamesWithTable::inst()->StartingMiniGame();
}

void EnterStorySaloon::Validate(ContentCheck& check) const {
    StoryAction::Validate(check);
    check.Expect(!HasCutScene() || actionType == StoryActionType::cutSceneAction,
                 "its cut scene is preloaded, so it must be a cutSceneAction");
}

void EnterGiftStore::OnConditionComplete() {
    // The base version runs first, and the balance is read after it. With 300 coins she is lent
    // 700, and with 1000 or more nothing. The loan is provisional until something confirms it.
    StoryAction::OnConditionComplete();
    GoldCounter& gold = GoldCounter::Inst();
    if (gold.CoinsCount() < kSpendingMoney) {
        gold.AddProvisionalCoins(kSpendingMoney - gold.CoinsCount());
    }
}

void SalonGamePlayAction::Describe(TypeTable<SalonGamePlayAction>& type) {
    type.Base<StoryAction>()
        .Field("exitLocation", &SalonGamePlayAction::exitLocation)
        .Field("upgradeCharacter", &SalonGamePlayAction::upgradeCharacter)
        .Field("nextStage", &SalonGamePlayAction::nextStage);
}

void SalonGamePlayAction::Validate(ContentCheck& check) const {
    StoryAction::Validate(check);
    // Start is the default stage, so a step that leaves both fields untouched fails this check.
    check.Expect(!upgradeCharacter || nextStage != StoryDollStages::Start,
                 "would reset her looks: give nextStage, or switch upgradeCharacter off");
}

void SalonGamePlayAction::Activate() {
    StoryAction::Activate();
    // Without a table there is no button to set, and the step activates all the same. The search
    // includes inactive objects because the button may still be hidden.
    if (const Ref<MiniGamesWithTable> table = MiniGamesWithTable::inst()) {
        table->returnToCityButton->FindBelow<ReturnFromSaloonBtn>(Search::IncludeInactive)->returnLocation =
            exitLocation;
    }
}

bool SalonGamePlayAction::IsConditionMet(const Ref<Location>& loc) const {
    // The instance is tested before Finished is called, so a missing table means that the
    // condition is not met.
    return StoryAction::IsConditionMet(loc) && MiniGamesWithTable::inst() &&
           MiniGamesWithTable::inst()->Finished();
}

void SalonGamePlayAction::CompleteAction() {
    // Stores her choice before the base version completes the step; without a selector there is
    // nothing to store.
    if (StoryModSelector::instance) {
        StoryModSelector::instance->SetSelectedItemsForDoll();
    }
    StoryAction::CompleteAction();
    UpgradeCharacter();
}

// Advances the doll's stage as a played visit would, but stores no chosen items.
void SalonGamePlayAction::CompleteDebug() {
    StoryAction::CompleteDebug();
    UpgradeCharacter();
}

void SalonGamePlayAction::UpgradeCharacter() const {
    // When switched off, the doll's current stage stays as it was and nextStage is ignored.
    if (upgradeCharacter) {
        Progress().currentStoryDollProgress = nextStage;
    }
}

} // namespace wenla
