/*
 * Works out where a tool acts and whether it touches an area. A tip with a collider is judged by
 * overlap and any other tool by a single point, which is converted from screen to world if the
 * copy lives on the screen.
 */
#include "minigames/frame/tools/action_point.h"

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

void ActionPoint::Describe(TypeTable<ActionPoint>& type) {
    type.Field("aPointID", &ActionPoint::aPointID);
}

void ActionPoint::OnLoaded() {
    // Looked up once on loading; TipCollider hands out this stored reference.
    collider = Get<Collider>();
}

Vec2 ActionPointTransform::position() const {
    const Vec2 point = transform->Position();
    return needScreenToWorldTransfer ? MiniGamesWithTable::inst()->ScreenToWorld(point) : point;
}

// Measures the action point's own object even if transform is another one, and falls back to
// transform without an action point.
Vec2 ActionPointTransform::actionPointerPosition() const {
    return actionPoint
               ? ActionPointTransform{actionPoint->Owner(), actionPoint, needScreenToWorldTransfer}.position()
               : position();
}

Ref<Collider> ActionPointTransform::TipCollider() const {
    return actionPoint ? actionPoint->collider : nullptr;
}

// Zones and tasks look for tools on their own layer only.
bool ActionPointTransform::Touches(const Collider& area) const {
    if (const Ref<Collider> tip = TipCollider()) {
        // A tip with a collider is not tried by its point as well. Its own object must be on this
        // layer, which is why GameItemOnScroll puts the whole copy there, children included.
        return tip->Owner().GetLayer() == Layer::Named("Tools") && area.Overlaps(*tip);
    }
    return transform && area.Contains(position());
}

} // namespace wenla
