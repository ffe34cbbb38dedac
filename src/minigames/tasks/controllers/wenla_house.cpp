/*
 * Runs the home spa's stages and lets the face react when one is left behind.
 * `pnowNeedItemNumber_` remembers the last stage seen, which tells a real change from a step that
 * stays put. While `nextStep` is set, drags move neither the gaze nor the cures, though a release
 * is still handled.
 */
#include "minigames/tasks/controllers/wenla_house.h"

#include "engine/animation/animator.h"
#include "engine/types/type_table.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

namespace {

constexpr int kWashStage = 0;
/// From the end of this stage on, every stage leaves her eyes open.
constexpr int kFirstStageToOpenEyes = 2;

} // namespace

void WenlaHouse::Describe(TypeTable<WenlaHouse>& type) {
    type.Base<SalonController>().Required("acneOilSkin", &WenlaHouse::acneOilSkin);
}

void WenlaHouse::Validate(ContentCheck& check) const {
    SalonController::Validate(check);
    ExpectFace(check);
}

void WenlaHouse::OnPointerDragEvent(GameItemOnScroll& tool) {
    if (!nextStep) {
        wenlaFace->LookOnFinger(tool);
        SalonController::OnPointerDragEvent(tool);
    }
}

void WenlaHouse::OnPointerUpEvent(GameItemOnScroll& tool) {
    wenlaFace->LookToDeafult();
    SalonController::OnPointerUpEvent(tool);
}

void WenlaHouse::NextStep() {
    SalonController::NextStep();
    StartForcedCures();
    // Going from stage 0 to 1 gives a `stageLeft` of 0: she smiles and the skin layer goes. From 2
    // to 3 she smiles and opens her eyes.
    const int stageLeft = std::exchange(pnowNeedItemNumber_, numberNeedItem);
    if (stageLeft == numberNeedItem) {
        return;
    }
    if (wenlaFace->faceAnimator) {
        wenlaFace->faceAnimator->SetTrigger("Smile");
    }
    nextStep = true;
    if (stageLeft == kWashStage && acneOilSkin) {
        acneOilSkin->SetActive(false);
    }
    if (stageLeft >= kFirstStageToOpenEyes) {
        wenlaFace->OpenEyes();
    }
}

} // namespace wenla
