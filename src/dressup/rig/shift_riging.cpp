/*
 * Moves a part of an item along with its tracking point. OnWake enters the part in DollBones and
 * works out its rest place within the item. Follow then computes the place afresh from that rest,
 * both in the late update and when a TrackingPoint passes on OnEquip.
 */
#include "dressup/rig/shift_riging.h"

#include "dressup/rig/doll_bones.h"
#include "dressup/rig/tracking_point.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/types/type_table.h"

namespace wenla {

void ShiftRiging::Describe(TypeTable<ShiftRiging>& type) {
    type.Field("anchorName", &ShiftRiging::anchorName)
        .Field("mainTrackingPoint", &ShiftRiging::mainTrackingPoint)
        .Field("pushup", &ShiftRiging::pushup)
        .Field("rotation", &ShiftRiging::rotation)
        .Field("rotationSecondType", &ShiftRiging::rotationSecondType)
        .Field("shiftAngle", &ShiftRiging::shiftAngle)
        .Field("scale", &ShiftRiging::scale);
}

void ShiftRiging::OnWake() {
    bones_ = DollBones::Inst();
    if (bones_) {
        bones_->shifts.emplace_back(this);
    }
    if (const Ref<EquippableItem> item = Owner().FindAbove<EquippableItem>()) {
        item_ = item->Owner();
        // Not by way of the world, where a doll that is just popping up has no size yet.
        for (const SceneObject* part = &Owner(); part != item_.Get(); part = part->Parent()) {
            // Each step goes up one parent: a part at (1, 2) under an unturned, unscaled parent at
            // (10, 0) comes to (11, 2) in the item.
            newZeroPos_ = part->LocalMatrix().Apply(newZeroPos_);
        }
    }
}

void ShiftRiging::OnDestroyed() {
    // Inst is asked again because the registry may be gone before the part is.
    if (const Ref<DollBones> bones = bones_ ? DollBones::Inst() : nullptr) {
        bones->RemoveShifts(Name());
        std::erase_if(bones->shifts,
                      [&](const Ref<ShiftRiging>& listed) { return !listed || listed == this; });
    }
}

void ShiftRiging::Follow() const {
    if (!mainTrackingPoint || !item_) {
        return;
    }
    const TrackingPoint& point = *mainTrackingPoint;
    // Starting from the rest place keeps shifts from adding up: a point that has moved by 4 with a
    // pushup of 0.5 holds the part 2 away from its rest, frame after frame.
    Vec2 place = item_->ToWorld(newZeroPos_) + point.GetShift() * pushup;
    const float angle = point.GetLocalRotation() + shiftAngle;
    if (rotation) {
        // The turn is about where the point is now, and comes after the shift has been added.
        place = point.GetNowPoint() + (place - point.GetNowPoint()).Rotated(angle);
    }
    if (rotation || rotationSecondType) {
        Owner().SetLocalRotation(angle);
    }
    if (scale) {
        Owner().SetLocalScale(point.Owner().LocalScale());
    }
    SetPosition(place);
}

} // namespace wenla
