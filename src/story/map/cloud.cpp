/*
 * Moves its object towards `rightBoard` by `speed` times the frame's time, and destroys it once it
 * is within 0.05 of that point.
 */
#include "story/map/cloud.h"

#include "engine/core/clock.h"
#include "engine/types/type_table.h"

namespace wenla {

void Cloud::Describe(TypeTable<Cloud>& type) {
    type.Field("speed", &Cloud::speed).Field("rightBoard", &Cloud::rightBoard);
}

void Cloud::OnUpdate() {
    constexpr float kArrived = 0.05f;
    if (Distance(Position(), rightBoard) <= kArrived) {
        Owner().Destroy();
    } else {
        SetPosition(MoveTowards(Position(), rightBoard, speed * Time::Delta()));
    }
}

} // namespace wenla
