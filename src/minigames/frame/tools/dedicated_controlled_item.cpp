/*
 * Moves a tool's world copy with the pointer and, if asked, keeps its sprite between the left and
 * right edges of the camera's view. Init must run before the first move for that limit to work,
 * since it finds the sprite that is measured.
 */
#include "minigames/frame/tools/dedicated_controlled_item.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/action_point.h"

namespace wenla {

void DedicatedControlledItem::Describe(TypeTable<DedicatedControlledItem>& type) {
    type.Field("controlOffScreen", &DedicatedControlledItem::controlOffScreen)
        .Field("accelerating", &DedicatedControlledItem::accelerating)
        .Field("aPointTouchDistance", &DedicatedControlledItem::aPointTouchDistance)
        .Field("lastAPointPosition", &DedicatedControlledItem::lastAPointPosition)
        .State("taken", &DedicatedControlledItem::taken);
}

void DedicatedControlledItem::OnStart() {
    aPoint = Owner().FindBelow<ActionPoint>();
    if (!aPoint) {
        // Created on the root if none was authored, so that aPoint is set once the item has
        // started.
        aPoint = Owner().Add<ActionPoint>();
    }
    taken = true;
}

void DedicatedControlledItem::Init(const PointerEvent&) {
    startingPosition = Position();
    mainSprite_ = Owner().FindBelow<SpriteRenderer>();
}

void DedicatedControlledItem::OnDrag(const PointerEvent& event) {
    MoveTo(MiniGamesWithTable::inst()->ScreenToWorld(event.position));
}

void DedicatedControlledItem::MoveTo(Vec2 target) {
    // The sprite's bounds are read below, so the item must already stand at the target for them to
    // show how far it sticks out.
    SetPosition(target);
    const Ref<Camera> camera = Camera::Main();
    if (!controlOffScreen || !camera || !mainSprite_) {
        return;
    }
    const Rect view = camera->View();
    const Rect bounds = mainSprite_->Bounds();
    const float pastLeft = view.min.x - bounds.min.x;
    // Only x is corrected. In a view from 0 to 10, a sprite spanning 8.5 to 10.5 is moved by -0.5,
    // and one spanning -0.5 to 1.5 by +0.5. One that fits is not moved. If it sticks out on both
    // sides, the left edge decides.
    SetPosition(target + Vec2{pastLeft > 0 ? pastLeft : Min(view.max.x - bounds.max.x, 0.f), 0});
}

} // namespace wenla
