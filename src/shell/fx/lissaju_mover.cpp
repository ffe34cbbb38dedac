#include "shell/fx/lissaju_mover.h"

#include "engine/core/clock.h"
#include "engine/types/type_table.h"

#include <cmath>

namespace wenla {

void LissajuMover::Describe(TypeTable<LissajuMover>& type) {
    type.Required("movingObject", &LissajuMover::movingObject)
        .Field("loopingTime", &LissajuMover::loopingTime)
        .Field("Ax", &LissajuMover::Ax)
        .Field("By", &LissajuMover::By)
        .Field("wx", &LissajuMover::wx)
        .Field("wy", &LissajuMover::wy)
        .Field("amplitudeMulti", &LissajuMover::amplitudeMulti)
        .Field("delta", &LissajuMover::delta)
        .Field("running", &LissajuMover::isMoving_)
        .Operation("RunAnimation", &LissajuMover::RunAnimation);
}

void LissajuMover::RunAnimation(int run) {
    round_ = 0;
    isMoving_ = run != 0;
}

// A round of no time has no place to go to next: the step would be infinite, and she would vanish.
void LissajuMover::OnFixedStep() {
    if (!isMoving_ || loopingTime == 0) {
        return;
    }
    const float angle = 2 * kPi * round_;
    movingObject->SetLocalPosition({Ax * std::sin(delta + wx * angle), By * std::sin(wy * angle)});
    if (round_ > 1) {
        round_ = 0;
    }
    round_ += Time::Delta() / loopingTime;
}

} // namespace wenla
