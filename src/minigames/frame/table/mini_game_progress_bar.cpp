/*
 * Moves the fill image towards a target share a little each frame. SettingUp starts a run, callers
 * raise the target, and OnUpdate follows it until the bar is full and FinishBar ends the run.
 */
#include "minigames/frame/table/mini_game_progress_bar.h"

#include "engine/core/clock.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

namespace {

/// From this target on the bar fills twice as fast, so that it is seen full before the stage ends.
constexpr float kHomeStretch = 0.9f;
// Close enough to full: a fill of 0.9995 already ends the run.
constexpr float kFullTolerance = 0.001f;

} // namespace

void MiniGameProgressBar::Describe(TypeTable<MiniGameProgressBar>& type) {
    using Self = MiniGameProgressBar;
    type.Field("fillTime", &Self::fillTime)
        .Required("bar", &Self::bar)
        .Required("fillImage", &Self::fillImage)
        .State("completedPercent", &Self::completedPercent)
        .Operation("SetupBar", &Self::SetupBar)
        .Operation("SettingUp", &Self::SettingUp)
        .Operation("ChangeCurrentSpeed", &Self::ChangeCurrentSpeed)
        .Operation("SetProgressBarValue", &Self::SetProgressBarValue)
        .Operation("ForceFill", &Self::ForceFill)
        .Operation("FinishBar", &Self::FinishBar);
}

void MiniGameProgressBar::SettingUp(float time) {
    // The target otherwise only rises, so without this reset a new stage would begin at the old
    // one's value.
    completedPercent = 0;
    currentFillTime = time;
    fillImage->fill = 0;
    settedUp = true;
    Owner().SetActive(true);
}

void MiniGameProgressBar::FinishBar() {
    settedUp = false;
    bar->SetActive(false);
}

void MiniGameProgressBar::OnUpdate() {
    if (!settedUp) {
        return;
    }
    bar->SetActive(completedPercent != 0);
    if (completedPercent > fillImage->fill) {
        const float seconds = completedPercent >= kHomeStretch ? currentFillTime / 2 : currentFillTime;
        // With a fill time of 2 seconds and a frame of 0.02, the step is 0.01, or 0.02 on the home
        // stretch. The target is capped at 1 because a stage can count more parts than it needs.
        fillImage->fill = MoveTowards(fillImage->fill, Min(completedPercent, 1.f), Time::Delta() / seconds);
    }
    if (1 - fillImage->fill < kFullTolerance) {
        FinishBar();
    }
}

} // namespace wenla
