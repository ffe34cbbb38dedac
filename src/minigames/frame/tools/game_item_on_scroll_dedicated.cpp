/*
 * Hands the drag on to the DedicatedControlledItem on the copy's root, while the base class makes
 * the copy. A press caches that component in dedicatedItem, drags steer it, and the return routine
 * clears it just before Land(). OnDrag ignores the finger while it is null or isMove is false.
 */
#include "minigames/frame/tools/game_item_on_scroll_dedicated.h"

#include "engine/core/clock.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/tools/dedicated_controlled_item.h"
#include "minigames/frame/tools/sprite_image_matcher.h"
#include "minigames/frame/tools/tool_mirroring.h"

namespace wenla {

namespace {

constexpr float kFlipTolerance = 0.01f;

} // namespace

void GameItemOnScrollDedicated::Describe(TypeTable<GameItemOnScrollDedicated>& type) {
    type.Base<GameItemOnScroll>()
        .Field("needMatch", &GameItemOnScrollDedicated::needMatch)
        .Field("CameraViewCheck", &GameItemOnScrollDedicated::CameraViewCheck);
}

void GameItemOnScrollDedicated::Validate(ContentCheck& check) const {
    GameItemOnScroll::Validate(check);
    check.Expect(templateForPointer && templateForPointer->Get<DedicatedControlledItem>(),
                 "templateForPointer needs a DedicatedControlledItem on its root");
}

void GameItemOnScrollDedicated::OnPointerDown(const PointerEvent& event) {
    GameItemOnScroll::OnPointerDown(event);
    if (!isMove || !dragItem) {
        return;
    }
    dedicatedItem = dragItem->Get<DedicatedControlledItem>();
    if (needMatch) {
        // Matching comes before Init(), so Init() runs on a copy that already has the button's
        // size and place.
        SpriteImageMatcher::Match(*dragItem, Owner(), true, !inWorld);
    }
    dedicatedItem->Init(event);
}

void GameItemOnScrollDedicated::OnDrag(const PointerEvent& event) {
    if (!isMove || !dedicatedItem) {
        return;
    }
    dedicatedItem->taken = true;
    if (rotateLeftRight) {
        // Facing is settled before the item moves, and onDragEvent is raised last, so its
        // listeners run after both.
        FaceTheWork();
    }
    dedicatedItem->OnDrag(event);
    onDragEvent.Raise();
}

void GameItemOnScrollDedicated::FaceTheWork() {
    const Vec2 point = rotationAnchor ? rotationAnchor->AnchorPosition() : dedicatedItem->Position();
    const float before = dragItem->LocalScale().x;
    if (rotationField) {
        // A rotationField takes precedence over border. With border 0, a point at x = -2 gives -1,
        // and one exactly on the border gives 1.
        SetInHandObjDir(rotationField->InNegativeField(point) ? -1 : 1);
    } else {
        SetInHandObjDir(DirectionAt(point.x));
    }
    // OnRotate() is called only when the scale really changed: a flip from 1 to -1 differs by 2,
    // an unchanged facing by 0.
    if (Abs(dragItem->LocalScale().x - before) > kFlipTolerance) {
        dedicatedItem->OnRotate();
    }
}

void GameItemOnScrollDedicated::BackItemToScroll() {
    LetGo();
    if (destroyOnBack) {
        DestroyCopy();
    }
    StartFlight();
}

void GameItemOnScrollDedicated::HideItemInGame(bool hidden) {
    hiddenInGame = hidden;
    isMove = false;
    if (dedicatedItem) {
        dedicatedItem->taken = !hidden;
        dedicatedItem->Hide(hidden);
    }
    if (hidden) {
        HideImageOnScroll(true);
    } else {
        BackItemToScroll();
    }
}

Routine GameItemOnScrollDedicated::BackItemToScrollCor() {
    if (dedicatedItem) {
        // Copied before ReturnItem(), which may destroy the item, as NapkinControlledItem's does.
        // The loop tests both refs again each frame for the same reason.
        const Vec2 target = dedicatedItem->startingPosition;
        const float speed = spriteRGraphicks ? kWorldFlightSpeed : kScreenFlightSpeed;
        dedicatedItem->taken = false;
        dedicatedItem->ReturnItem();
        while (dragItem && dedicatedItem &&
               Distance(dedicatedItem->CurrentPosition(), target) > kLandingDistance) {
            dedicatedItem->MoveTo(
                MoveTowards(dedicatedItem->CurrentPosition(), target, speed * Time::Delta()));
            co_await NextFrame();
        }
    }
    dedicatedItem = nullptr;
    Land();
}

} // namespace wenla
