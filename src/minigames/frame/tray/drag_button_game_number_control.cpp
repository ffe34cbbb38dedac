/*
 * Refreshes the button's interactable state from the current stage each frame, before DragButton's
 * own update, so that update runs with this frame's state and not the last one's.
 */
#include "minigames/frame/tray/drag_button_game_number_control.h"

#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"

namespace wenla {

void DragButtonGameNumberControl::Describe(TypeTable<DragButtonGameNumberControl>& type) {
    type.Base<DragButton>()
        .Required("sequence", &DragButtonGameNumberControl::sequence)
        .Field("numberButton", &DragButtonGameNumberControl::numberButton);
}

void DragButtonGameNumberControl::OnUpdate() {
    Get<Button>()->interactable = IsOfCurrentStage();
    DragButton::OnUpdate();
}

} // namespace wenla
