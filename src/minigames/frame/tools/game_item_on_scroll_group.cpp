/*
 * Keeps the buttons of one page's tools in step with the table's stage, by checking them again on
 * each onNextStep.
 */
#include "minigames/frame/tools/game_item_on_scroll_group.h"

#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

void GameItemOnScrollGroup::Describe(TypeTable<GameItemOnScrollGroup>& type) {
    type.Field("gameItems", &GameItemOnScrollGroup::gameItems);
}

void GameItemOnScrollGroup::OnStart() {
    if (gameItems.empty()) {
        gameItems = Owner().FindAllBelow<GameItemOnScroll>(Search::IncludeInactive);
    }
    MiniGamesWithTable::inst()->onNextStep.Add(*this, &GameItemOnScrollGroup::CheckGroup);
}

void GameItemOnScrollGroup::CheckGroup() {
    // Destroyed tools go first, because both loops below dereference every entry.
    std::erase_if(gameItems, [](const Ref<GameItemOnScroll>& tool) { return !tool; });
    bool isBeingPlayed = false;
    for (const Ref<GameItemOnScroll>& tool : gameItems) {
        isBeingPlayed = isBeingPlayed || tool->IsOfCurrentStage();
    }
    for (const Ref<GameItemOnScroll>& tool : gameItems) {
        if (const Ref<Button> button = tool->Owner().FindAbove<Button>()) {
            // If any tool here belongs to the current stage, only such tools stay interactable. If
            // none does, all of them are, so a page that is not being played is not dimmed tool by
            // tool.
            button->interactable = !isBeingPlayed || tool->IsOfCurrentStage();
        }
    }
}

} // namespace wenla
