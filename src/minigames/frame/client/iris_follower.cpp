#include "minigames/frame/client/iris_follower.h"

#include "engine/core/clock.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

/// The share of the remaining way that the irises would go in a second: quick, but not a jump.
constexpr float kEagerness = 14;

} // namespace

void IrisFollower::Describe(TypeTable<IrisFollower>& type) {
    type.Required("lookPoint", &IrisFollower::lookPoint)
        .Required("restPoint", &IrisFollower::restPoint)
        .Field("reach", &IrisFollower::reach)
        .Field("range", &IrisFollower::range);
}

void IrisFollower::OnLateUpdate() {
    const Vec2 turn = MoveTowards({}, (lookPoint->Position() - restPoint->Position()) / range, 1);
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), turn * reach, kEagerness * Time::Delta()));
}

} // namespace wenla
