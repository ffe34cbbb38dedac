#include "minigames/frame/tools/action_point.h"

#include "engine/physics/collider.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

void ActionPoint::Describe(TypeTable<ActionPoint>& type) {
    type.Field("aPointID", &ActionPoint::aPointID);
}

void ActionPoint::OnLoaded() {
    collider = Get<Collider>();
}

Vec2 ActionPointTransform::position() const {
    const Vec2 point = transform->Position();
    return needScreenToWorldTransfer ? MiniGamesWithTable::inst()->ScreenToWorld(point) : point;
}

Vec2 ActionPointTransform::actionPointerPosition() const {
    return actionPoint
               ? ActionPointTransform{actionPoint->Owner(), actionPoint, needScreenToWorldTransfer}.position()
               : position();
}

Ref<Collider> ActionPointTransform::TipCollider() const {
    return actionPoint ? actionPoint->collider : nullptr;
}

bool ActionPointTransform::Touches(const Collider& area) const {
    const Ref<Collider> tip = TipCollider();
    return tip ? area.Overlaps(*tip) : transform && area.Contains(position());
}

} // namespace wenla
