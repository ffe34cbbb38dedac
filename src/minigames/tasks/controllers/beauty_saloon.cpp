/*
 * Keeps the client's eyes in step with the tool, around the shared drag handling: they may shut on
 * a press, and open on release and after each step. The face is used without a check, which is why
 * `Validate` demands one. The stage helper holds a one-shot request to show the make-up panel.
 */
#include "minigames/tasks/controllers/beauty_saloon.h"

#include "engine/types/type_table.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/panels/make_up_window.h"

namespace wenla {

void BeautySaloon::Validate(ContentCheck& check) const {
    DragSalonController::Validate(check);
    ExpectFace(check);
}

int BeautySaloon::PagesTurnedByCode() const {
    return Owner().Root().FindBelow<MakeUpWindow>(Search::IncludeInactive) ? 1 : 0;
}

void BeautySaloon::OnPointerDownEvent(GameItemOnScroll& tool) {
    DragSalonController::OnPointerDownEvent(tool);
    if (!dontCloseEyeOnCure) {
        wenlaFace->CloseEyes();
    }
}

void BeautySaloon::OnPointerUpEvent(GameItemOnScroll& tool) {
    wenlaFace->OpenEyes();
    DragSalonController::OnPointerUpEvent(tool);
}

void BeautySaloon::NextStep() {
    DragSalonController::NextStep();
    wenlaFace->OpenEyes();
}

Routine BeautySaloon::FinishingMiniGame() {
    constexpr float kLeadSeconds = 0.3f;
    co_await Seconds(kLeadSeconds);
    // The shared finish runs as a routine of its own and is not awaited, so this one ends as soon
    // as it has started it.
    corRunner().StartRoutine(DragSalonController::FinishingMiniGame());
}

void BeautySaloonStageChangeHelper::Describe(TypeTable<BeautySaloonStageChangeHelper>& type) {
    using Self = BeautySaloonStageChangeHelper;
    type.Base<StageChangeHelper>()
        .Required("makeUpPanel", &Self::makeUpPanel)
        .Field("activateMakeUpNext", &Self::activateMakeUpNext)
        .Operation("ActivateMakeUpOnNextStage", &Self::ActivateMakeUpOnNextStage);
}

void BeautySaloonStageChangeHelper::ChangeStage(int frame) {
    StageChangeHelper::ChangeStage(frame);
    // `frame` is tested first, so a change to frame 0 leaves the request pending. Once requested,
    // changes to frames 0, 1 and 2 show the panel at 1 only.
    if (frame > 0 && std::exchange(activateMakeUpNext, false)) {
        makeUpPanel->Owner().SetActive(true);
    }
}

} // namespace wenla
