/*
 * Lets the gaze follow the tool and sets the eyes by the id of the stage. Here the shared handling
 * comes first and the face second, so the face has the last word.
 */
#include "minigames/tasks/controllers/spa_mini_game.h"

#include "engine/core/text_tools.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

void SpaMiniGame::Validate(ContentCheck& check) const {
    DragSalonController::Validate(check);
    ExpectFace(check);
}

void SpaMiniGame::OnPointerDragEvent(GameItemOnScroll& tool) {
    DragSalonController::OnPointerDragEvent(tool);
    wenlaFace->LookOnFinger(tool);
}

void SpaMiniGame::OnPointerUpEvent(GameItemOnScroll& tool) {
    DragSalonController::OnPointerUpEvent(tool);
    wenlaFace->LookToDeafult();
}

void SpaMiniGame::NextStep() {
    DragSalonController::NextStep();
    if (Contains(currentSequenceID, "patches")) {
        wenlaFace->CloseEyes();
    }
    // Comes second, so an id that holds both texts ends with open eyes.
    if (Contains(currentSequenceID, "7")) {
        wenlaFace->OpenEyes();
        wenlaFace->Smile();
    }
}

} // namespace wenla
