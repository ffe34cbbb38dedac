/*
 * Applies a dragged tool to whatever lies under its tip, and decides on release whether it goes
 * back to the tray. `SalonController` has the plain rules; `DragSalonController` builds on its
 * drag handler but replaces the release handler outright. `inDrag_` ties the latter's methods
 * together: the first drag sets it, and a release or a new stage clears it.
 */
#include "minigames/tasks/controllers/salon_controller.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

void SalonController::Describe(TypeTable<SalonController>& type) {
    type.Base<MiniGamesWithTable>();
}

void DragSalonController::Describe(TypeTable<DragSalonController>& type) {
    type.Base<SalonController>().Operation("ForceProgressPart", &DragSalonController::ForceProgressPart);
}

void SalonController::ExpectFace(ContentCheck& check) const {
    check.Expect(static_cast<bool>(wenlaFace), "this salon needs a wenlaFace");
}

void DragSalonController::ForceProgressPart(int parts) {
    if (!Finished()) {
        CurrentCureSequence().AddPart(parts);
    }
}

void SalonController::OnPointerDragEvent(GameItemOnScroll& tool) {
    const ActionPointTransform tip = tool.Trans();
    if (tip.transform) {
        ChooseCureMethod(CheckColliderUnderItem(tip), tip.position());
    }
}

void SalonController::OnPointerUpEvent(GameItemOnScroll& tool) {
    tool.BackItemToScroll();
    CheckGameItemInHand();
}

void SalonController::StartForcedCures() {
    // Loops over a copy, so that a cure which changes the list as it starts cannot upset the loop.
    for (const Ref<Cure>& cure : std::vector(curesToForceStart)) {
        if (cure) {
            ForceStartCure(*cure);
        }
    }
}

void DragSalonController::OnPointerDragEvent(GameItemOnScroll& tool) {
    SalonController::OnPointerDragEvent(tool);
    // A tool that this very drag has hidden or sent back gets no release, which would leave the tray frozen.
    if (tool.isMove && !std::exchange(inDrag_, true)) {
        CheckOnBeginDrag();
    }
}

void DragSalonController::OnPointerUpEvent(GameItemOnScroll& tool) {
    inDrag_ = false;
    if (!tool.hiddenInGame || ReturnsHiddenTools()) {
        tool.BackItemToScroll();
    }
    CheckGameItemInHand();
}

void DragSalonController::NextStep() {
    MiniGamesWithTable::NextStep();
    // Cleared so that the next drag of a tool still in hand runs `CheckOnBeginDrag` again.
    inDrag_ = false;
    PrepareStage();
    StartForcedCures();
}

} // namespace wenla
