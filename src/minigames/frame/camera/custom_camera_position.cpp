/*
 * Moves the camera in for a close-up and, where `backCameraToDefault` is set, out again at the
 * end. The stage's close-up is driven by the table's events, while the task's watches its cure
 * every frame and waits for the cure's end. Both aim with the position and size of their base
 * class and act on the one CameraManager.
 */
#include "minigames/frame/camera/custom_camera_position.h"

#include "dressup/camera_manager.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

namespace {

using StageCloseUp = CustomCameraPosition_SequenceCorresponding;
using TaskCloseUp = CustomCameraPosition_WithSequence;

} // namespace

void CustomCameraPosition::Describe(TypeTable<CustomCameraPosition>& type) {
    type.Field("curePosition", &CustomCameraPosition::curePosition)
        .Required("cureOrtographSize", &CustomCameraPosition::cureOrtographSize)
        .Field("backCameraToDefault", &CustomCameraPosition::backCameraToDefault);
}

void CustomCameraPosition::MoveIn() const {
    CameraManager::Instance->MoveToPosition(curePosition, cureOrtographSize);
}

void CustomCameraPosition::MoveBack() {
    CameraManager::Instance->MoveToDeafultPosition();
}

void StageCloseUp::Describe(TypeTable<StageCloseUp>& type) {
    type.Base<CustomCameraPosition>()
        .Required("Sequence", &StageCloseUp::Sequence)
        .Field("active", &StageCloseUp::active);
}

void StageCloseUp::OnStart() {
    MiniGamesWithTable::inst()->onNextStep.Add(*this, &StageCloseUp::CheckCameraPos);
}

void StageCloseUp::CheckCameraPos() {
    // `active` means switched off here, so a set flag stops the close-up even in its own stage.
    if (active || !IsOfCurrentStage()) {
        return;
    }
    MoveIn();
    if (backCameraToDefault) {
        MiniGamesWithTable::inst()->OnEndPart.AddOnce(*this, &StageCloseUp::ReturnCameraPos);
    }
}

void StageCloseUp::ReturnCameraPos() {
    // This can also be called directly, before the part ends; removing the listener then keeps the
    // camera from being moved back a second time.
    MiniGamesWithTable::inst()->OnEndPart.Remove(*this);
    MoveBack();
}

void TaskCloseUp::Describe(TypeTable<TaskCloseUp>& type) {
    type.Base<CustomCameraPosition>().Required("myCure", &TaskCloseUp::myCure);
}

void TaskCloseUp::OnUpdate() {
    // The exchange comes last, so the flag is set only once the cure is active. From then on it
    // reads true, and the camera moves in once instead of every frame.
    if (myCure && myCure->active && !std::exchange(activate_, true)) {
        MoveIn();
        myCure->OnEndCure.AddOnce(*this, &TaskCloseUp::OnTaskEnded);
    }
}

void TaskCloseUp::OnTaskEnded() {
    // Cleared even when the camera stays where it is, so that the next start of the task moves it
    // in again.
    activate_ = false;
    if (backCameraToDefault) {
        MoveBack();
    }
}

} // namespace wenla
