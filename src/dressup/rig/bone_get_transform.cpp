/*
 * Applies the chosen copies in a fixed order on each update: scale, then position, then position
 * with rotation, so fullCopy has the last word on the place.
 */
#include "dressup/rig/bone_get_transform.h"

#include "engine/types/type_table.h"

namespace wenla {

void BoneGetTransform::Describe(TypeTable<BoneGetTransform>& type) {
    type.Field("lookTarget", &BoneGetTransform::lookTarget)
        .Field("breath", &BoneGetTransform::breath)
        .Field("test", &BoneGetTransform::test)
        .Field("look", &BoneGetTransform::look)
        .Field("fullCopy", &BoneGetTransform::fullCopy);
}

void BoneGetTransform::OnUpdate() {
    if (!lookTarget) {
        return;
    }
    // OnEnabled sets breath, so a false value saved in the content does not outlast enabling.
    if (breath && !look) {
        Owner().SetLocalScale(lookTarget->LocalScale());
    }
    if (test) {
        zeroPoint_ = {};
    }
    if (look) {
        // With zeroPoint_ at the origin, an object at (2, 1) and a target at (5, 1) give an offset
        // of (3, 0), which lands on the target.
        const Vec2 offset = lookTarget->Position() - Position();
        SetPosition(Owner().ToWorld(zeroPoint_) + offset);
    }
    if (fullCopy) {
        SetPosition(lookTarget->Position());
        Owner().SetRotation(lookTarget->Rotation());
    }
}

} // namespace wenla
