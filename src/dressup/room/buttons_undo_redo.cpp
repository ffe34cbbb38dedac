/*
 * Listens to the doll's undo history while enabled, and shows each button by whether its side of
 * the history holds anything. A click steps the history first and then has the room check the
 * outfit, since the doll may be wearing something else by then. The history button only flips a
 * stored setting.
 */
#include "dressup/room/buttons_undo_redo.h"

#include "dressup/room/game_dress_up.h"
#include "engine/types/type_table.h"
#include "shell/save/save_manager.h"

namespace wenla {

void ButtonsUndoRedo::Describe(TypeTable<ButtonsUndoRedo>& type) {
    type.Required("gmUndoBtn", &ButtonsUndoRedo::gmUndoBtn)
        .Required("gmRedoBtn", &ButtonsUndoRedo::gmRedoBtn)
        .Field("gmHistoryBtn", &ButtonsUndoRedo::gmHistoryBtn)
        .Operation("OnClick_Undo", &ButtonsUndoRedo::OnClick_Undo)
        .Operation("OnClick_Redo", &ButtonsUndoRedo::OnClick_Redo)
        .Operation("OnClick_ShowHide", &ButtonsUndoRedo::OnClick_ShowHide);
}

void ButtonsUndoRedo::OnEnabled() {
    // Paired with the removal in OnDisabled, so the listener is registered only while the
    // component is enabled.
    DollUndoRedo::Inst().AddListener(this);
}

void ButtonsUndoRedo::OnDisabled() {
    DollUndoRedo::Inst().RemoveListener(this);
}

void ButtonsUndoRedo::OnHistoryChanges(bool undoHistoryExists, bool redoHisotryExists) {
    gmUndoBtn->SetActive(undoHistoryExists);
    gmRedoBtn->SetActive(redoHisotryExists);
    // Either side is enough: after everything has been undone, undo is empty but redo is not, and
    // the button still shows.
    if (gmHistoryBtn) {
        gmHistoryBtn->SetActive(undoHistoryExists || redoHisotryExists);
    }
}

void ButtonsUndoRedo::OnClick_Undo() {
    DollUndoRedo::Inst().Undo();
    GameDressUp::Instance->CheckOutfit();
}

void ButtonsUndoRedo::OnClick_Redo() {
    DollUndoRedo::Inst().Redo();
    GameDressUp::Instance->CheckOutfit();
}

void ButtonsUndoRedo::OnClick_ShowHide() {
    SetIsNeedHistory(!IsNeedHistory());
}

void ButtonsUndoRedo::SetIsNeedHistory(bool need) {
    SaveManager::SetUndoRedo_IsEnabled(need);
}

bool ButtonsUndoRedo::IsNeedHistory() {
    return SaveManager::UndoRedo_IsEnabled();
}

} // namespace wenla
