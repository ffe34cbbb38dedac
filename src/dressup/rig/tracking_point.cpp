/*
 * Enters a named point of the doll in DollBones at start, and on OnEquip moves the listed parts
 * that name it as their anchor.
 */
#include "dressup/rig/tracking_point.h"

#include "dressup/rig/doll_bones.h"
#include "dressup/rig/shift_riging.h"
#include "engine/types/type_table.h"

namespace wenla {

void TrackingPoint::Describe(TypeTable<TrackingPoint>& type) {
    type.Required("name", &TrackingPoint::name).Required("zeroPoint", &TrackingPoint::zeroPoint);
}

void TrackingPoint::OnStart() {
    if (const Ref<DollBones> bones = DollBones::Inst()) {
        bones->AddAnchor(*this);
    }
}

void TrackingPoint::OnEquip() {
    const Ref<DollBones> bones = DollBones::Inst();
    if (!bones) {
        return;
    }
    for (const Ref<ShiftRiging>& follower : bones->shifts) {
        // The name just picks who is moved now; the follower takes its movement from its own
        // mainTrackingPoint.
        if (follower && follower->anchorName == name) {
            follower->OnEquip();
        }
    }
}

} // namespace wenla
