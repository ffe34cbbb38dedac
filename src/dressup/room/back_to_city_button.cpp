/*
 * Shows either the locked or the available button, and can start a delayed animation on request.
 */
#include "dressup/room/back_to_city_button.h"

#include "engine/types/type_table.h"
#include "shell/fx/lissaju_mover.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

void BackToCityButton::Describe(TypeTable<BackToCityButton>& type) {
    type.Required("lockedButton", &BackToCityButton::lockedButton)
        .Required("availableButton", &BackToCityButton::availableButton)
        .Field("trackTime", &BackToCityButton::trackTime)
        .Required("visualizer", &BackToCityButton::visualizer)
        .State("helping", &BackToCityButton::helping);
}

void BackToCityButton::OnStart() {
    // InStoryMod is tested first, so the story controller's Instance is not read outside story
    // mode.
    SetLocked(StoryModController::InStoryMod() && StoryModController::Instance->ModelShowTime());
}

void BackToCityButton::SetLocked(bool locked) const {
    lockedButton->SetActive(locked);
    availableButton->SetActive(!locked);
}

void BackToCityButton::TrackNeedForHelp() {
    // The flag is set in the same step as it is read, so later calls start no second timer.
    if (std::exchange(helping, true)) {
        return;
    }
    // A timed call goes on while the button is hidden, and ends with it.
    CallAfter(trackTime, [this] {
        visualizer->loopingTime = 1;
        visualizer->RunAnimation(1);
    });
}

} // namespace wenla
