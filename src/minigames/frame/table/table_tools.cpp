/*
 * Registers the tray's tools with the table and picks out those that matter to the current stage.
 * A registered tool's pointer events lead back to the table, and itemInHand turns repeated drag
 * reports into one begin and one end. The list holds references that can go null when a tool is
 * destroyed, so lookups filter or test them first.
 */
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/frame/tray/frame_scroll_items.h"

namespace wenla {

// The table's dealings with the tools of the tray.

namespace {

// Takes the list by value: callers loop over a copy, and a tool that registers itself meanwhile
// cannot upset their loop.
std::vector<Ref<GameItemOnScroll>> Living(std::vector<Ref<GameItemOnScroll>> tools) {
    std::erase_if(tools, [](const Ref<GameItemOnScroll>& tool) { return !tool; });
    return tools;
}

} // namespace

void MiniGamesWithTable::AddGIOnS(GameItemOnScroll& tool) {
    // Tools may register more than once through UpdateActions. Without this test each of their
    // events would reach the table twice.
    if (Contains(gIOnS, &tool)) {
        return;
    }
    tool.onPointUPEvent.Add(*this, [this, &tool] { OnPointerUpEvent(tool); });
    tool.onPointDownEvent.Add(*this, [this, &tool] { OnPointerDownEvent(tool); });
    tool.onDragEvent.Add(*this, [this, &tool] { OnPointerDragEvent(tool); });
    gIOnS.emplace_back(tool);
}

void MiniGamesWithTable::CheckAllGIOns() {
    for (const Ref<GameItemOnScroll>& tool : Living(gIOnS)) {
        tool->CheckReadyToWork();
    }
}

void MiniGamesWithTable::BackAllGIOns() {
    for (const Ref<GameItemOnScroll>& tool : Living(gIOnS)) {
        tool->BackItemToScroll();
    }
}

void MiniGamesWithTable::ChangeStateOfCurrentGions(bool activate) {
    for (const Ref<GameItemOnScroll>& tool : GetAllGIONS(currentSequenceID)) {
        tool->SetEnabled(activate);
    }
}

// Of a stage's several tools, the one under the finger goes before one that is still flying home.
Ref<GameItemOnScroll> MiniGamesWithTable::GetActiveGIOnS() const {
    Ref<GameItemOnScroll> out;
    for (const Ref<GameItemOnScroll>& tool : gIOnS) {
        if (tool && tool->dragItem && tool->SequenceID() == currentSequenceID) {
            if (tool->isMove) {
                return tool;
            }
            // Keeps the first candidate but goes on looking, since a tool further down the list
            // may be the one being held.
            out = out ? out : tool;
        }
    }
    return out;
}

Ref<SceneObject> MiniGamesWithTable::GetInHandObj() const {
    const Ref<GameItemOnScroll> tool = GetActiveGIOnS();
    return tool ? tool->dragItem : nullptr;
}

void MiniGamesWithTable::PlayGionsAnimation() {
    if (const Ref<GameItemOnScroll> tool = GetActiveGIOnS()) {
        tool->PlayAnimationItem();
    }
}

// Where several tools share the stage, the one registered first wins; null if there is none.
Ref<GameItemOnScroll> MiniGamesWithTable::GetGIONS(std::string_view id) const {
    const std::vector<Ref<GameItemOnScroll>> tools = GetAllGIONS(id);
    return tools.empty() ? nullptr : tools.front();
}

std::vector<Ref<GameItemOnScroll>> MiniGamesWithTable::GetAllGIONS(std::string_view id) const {
    std::vector<Ref<GameItemOnScroll>> tools = Living(gIOnS);
    std::erase_if(tools, [id](const Ref<GameItemOnScroll>& tool) { return tool->SequenceID() != id; });
    return tools;
}

void MiniGamesWithTable::HandleWrongGameItem(const GameItemOnScroll& tool) {
    // A tool can also be refused because it is locked. If it is of the current stage, no circle is
    // highlighted, as the player is not on the wrong page.
    if (!Finished() && !tool.IsOfCurrentStage() && !frameScrollItems->Centered()) {
        frameScrollItems->HighLightRightCircle();
    }
}

void MiniGamesWithTable::CheckOnBeginDrag() {
    // The exchange sets the flag and tells its old value in one step, so only the first call of a
    // drag raises the event and freezes the tray.
    if (!std::exchange(itemInHand, true)) {
        onBeginDragEvent.Raise();
        frameScrollItems->FreezeScroll(true, this);
    }
}

void MiniGamesWithTable::CheckGameItemInHand() {
    // The counterpart of CheckOnBeginDrag: it does nothing unless a drag was begun, and passes the
    // same owner to FreezeScroll.
    if (std::exchange(itemInHand, false)) {
        onEndDragEvent.Raise();
        frameScrollItems->FreezeScroll(false, this);
    }
}

} // namespace wenla
