/*
 * Gives the type table the names under which content reaches the two markers that carry data;
 * nothing here acts on the values.
 */
#include "shell/util/markers.h"

#include "engine/types/type_table.h"

namespace wenla {

void Line::Describe(TypeTable<Line>& type) {
    type.Field("p0", &Line::p0).Field("p1", &Line::p1);
}

void PieceDestroyAnimation::Describe(TypeTable<PieceDestroyAnimation>& type) {
    type.Field("pieces", &PieceDestroyAnimation::pieces)
        .Field("speed", &PieceDestroyAnimation::speed)
        .Field("playTime", &PieceDestroyAnimation::playTime)
        .Operation("RunAnimation", &PieceDestroyAnimation::RunAnimation);
}

} // namespace wenla
