/*
 * Moves the tape's end to the pointer's height while it is dragged, between its starting height
 * and the mark, and ends the task once on arrival.
 */
#include "minigames/tasks/sewing/measuring_tape.h"

#include "engine/render/camera.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_cure.h"

namespace wenla {

namespace {

constexpr float kMarkTolerance = 0.01f;

} // namespace

void MeasuringTape::Describe(TypeTable<MeasuringTape>& type) {
    type.Required("roulette", &MeasuringTape::roulette)
        .Required("target", &MeasuringTape::target)
        .Required("myTask", &MeasuringTape::myTask)
        .State("canDrag", &MeasuringTape::canDrag);
}

void MeasuringTape::OnStart() {
    startingPosition_ = roulette->Position();
}

void MeasuringTape::OnDrag(const PointerEvent& event) {
    const float pulledTo = Camera::Main()->ScreenToWorld(event.position).y;
    if (!canDrag || pulledTo < startingPosition_.y) {
        return;
    }
    const float mark = target->Position().y;
    roulette->SetPosition(roulette->Position().WithY(Min(pulledTo, mark)));
    // With the mark at 5, a pull to 4.995 already counts, and one to 7 leaves the end at 5.
    // Clearing `canDrag` keeps later drags from ending the task again.
    if (pulledTo >= mark - kMarkTolerance) {
        canDrag = false;
        myTask->EndTask();
    }
}

} // namespace wenla
