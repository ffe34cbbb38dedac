/*
 * Wires the two early exits to their buttons at start: one leaves the salon, the other makes the
 * table finish the game. The leave button also goes away once the table reports the game as
 * finished.
 */
#include "minigames/frame/exits/early_exits.h"

#include "engine/ui/controls/button.h"
#include "minigames/frame/exits/leave_salon.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "shell/dev/debug_modules.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

void DropSalonButton::OnStart() {
    const Ref<StoryModController> story = StoryModController::Instance;
    Owner().FindBelow<Button>(Search::IncludeInactive)->onClick.Add(*this, &DropSalonButton::OnComplete);
    MiniGamesWithTable::inst()->onMiniGameFinished.Add(*this, &DropSalonButton::DisableButton);
    // Comes after both subscriptions, as DisableButton also takes the finish listener off again;
    // run earlier, it would leave that listener behind.
    if (StoryModController::InStoryMod() && story->GetCurrentLocation() == story->GetTargetLocation()) {
        DisableButton();
    }
}

void DropSalonButton::OnComplete() {
    LeaveSalonFor(kSalonExitScene);
}

void DropSalonButton::DisableButton() {
    Owner().SetActive(false);
    MiniGamesWithTable::inst()->onMiniGameFinished.Remove(*this);
}

void FinishButton::OnStart() {
    Get<Button>()->onClick.Add(*MiniGamesWithTable::inst(), &MiniGamesWithTable::ForceFinishMiniGame);
    Owner().SetActive(DebugModules::StoryModDebug());
}

} // namespace wenla
