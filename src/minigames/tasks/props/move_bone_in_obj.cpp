/*
 * Pushes the spring against each sideways step of this object, so that what hangs from it lags
 * behind.
 */
#include "minigames/tasks/props/move_bone_in_obj.h"

#include "engine/physics/spring.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

constexpr float kForcePerUnit = 100;

} // namespace

void MoveBoneInObj::Describe(TypeTable<MoveBoneInObj>& type) {
    type.Required("parentBone", &MoveBoneInObj::parentBone)
        .Field("movebone", &MoveBoneInObj::movebone)
        .Field("oldDir", &MoveBoneInObj::oldDir);
}

void MoveBoneInObj::OnStart() {
    oldX_ = parentBone->Position().x;
}

void MoveBoneInObj::OnUpdate() {
    const float moved = Position().x - oldX_;
    oldX_ = Position().x;
    // The force opposes the step: 0.05 units to the right since the last frame gives -5, and
    // standing still gives 0.
    parentBone->AddForce({-kForcePerUnit * moved, 0});
}

} // namespace wenla
