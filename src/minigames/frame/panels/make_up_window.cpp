/*
 * Ends a make-up stage in timed steps and moves from the eyes to the lips. FinishStage starts the
 * routine, which freezes the tray, waits, closes the window and then releases the tray;
 * currentStage decides which steps apply.
 */
#include "minigames/frame/panels/make_up_window.h"

#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tray/frame_scroll_items.h"

namespace wenla {

void MakeUpWindow::Describe(TypeTable<MakeUpWindow>& type) {
    type.Base<WorldWindow>()
        .Field("finishStageParticles", &MakeUpWindow::finishStageParticles)
        .Required("eyeStage", &MakeUpWindow::eyeStage)
        .Required("lipStage", &MakeUpWindow::lipStage)
        .State("currentStage", &MakeUpWindow::currentStage)
        .Operation("FinishStage", &MakeUpWindow::FinishStage);
}

void MakeUpWindow::FinishStage() {
    // A second call during the routine would advance currentStage twice, so it is ignored.
    if (!finishing_.IsRunning()) {
        // Runs on the table's runner and not on this object, which the routine itself deactivates
        // before its last steps.
        finishing_ = MiniGamesWithTable::corRunner().StartRoutine(Finishing());
    }
}

Routine MakeUpWindow::Finishing() {
    constexpr float kAdmireSeconds = 1;
    FrameScrollItems& tray = *MiniGamesWithTable::inst()->frameScrollItems;
    const bool wasEyeStage = currentStage == 0;
    tray.FreezeScroll(true, this);
    co_await Seconds(kAdmireSeconds);
    // The lips appear while the window still covers the scene, and the eye stage goes only after
    // closing.
    if (wasEyeStage) {
        lipStage->SetActive(true);
    }
    CloseWindow();
    // closeSpeed is used as a number of seconds here, so the object stays active until the closing
    // time is over.
    co_await Seconds(closeSpeed);
    Owner().SetActive(false);
    if (wasEyeStage) {
        eyeStage->SetActive(false);
        tray.ShowNextButton();
    }
    tray.FreezeScroll(false, this);
    ++currentStage;
}

} // namespace wenla
