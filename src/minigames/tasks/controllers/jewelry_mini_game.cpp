/*
 * Turns the client's gaze after the dragged tool and swaps the work piece when a set stage is
 * reached. Each handler deals with the face first and then passes the event on to the shared drag
 * handling. All of them use the face unchecked, so `Validate` has to insist on it.
 */
#include "minigames/tasks/controllers/jewelry_mini_game.h"

#include "engine/types/type_table.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

void JewelryMiniGame::Describe(TypeTable<JewelryMiniGame>& type) {
    type.Base<DragSalonController>()
        .Required("stage2", &JewelryMiniGame::stage2)
        .Required("stage3", &JewelryMiniGame::stage3);
}

void JewelryMiniGame::Validate(ContentCheck& check) const {
    DragSalonController::Validate(check);
    ExpectFace(check);
}

void JewelryMiniGame::OnPointerDragEvent(GameItemOnScroll& tool) {
    wenlaFace->LookOnFinger(tool);
    DragSalonController::OnPointerDragEvent(tool);
}

void JewelryMiniGame::OnPointerUpEvent(GameItemOnScroll& tool) {
    wenlaFace->LookToDeafult();
    DragSalonController::OnPointerUpEvent(tool);
}

void JewelryMiniGame::NextStep() {
    constexpr int kNewPieceStage = 5;
    wenlaFace->OpenEyes();
    DragSalonController::NextStep();
    // Must follow the base step, so that stage 5 is seen on arrival.
    if (IsAtStage(kNewPieceStage)) {
        stage2->SetActive(false);
        stage3->SetActive(true);
    }
}

} // namespace wenla
