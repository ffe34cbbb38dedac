/*
 * Turns a finger's drag into one of five stick poses and reports the matching direction to
 * listeners. Drag events only choose the pose, while the frame update does the reporting, so a
 * finger held still keeps steering. Both sides share `direction_`, which `SetState` keeps in step
 * with the picture and `CurrentState`.
 */
#include "minigames/tasks/laser/laser_stick.h"

#include "engine/render/camera.h"
#include "engine/types/type_table.h"

namespace wenla {

void LaserStick::Describe(TypeTable<LaserStick>& type) {
    type.Required("neutralPos", &LaserStick::neutralPos)
        .Required("leftPos", &LaserStick::leftPos)
        .Required("rightPos", &LaserStick::rightPos)
        .Required("topPos", &LaserStick::topPos)
        .Required("downPos", &LaserStick::downPos)
        .Required("center", &LaserStick::center)
        .Field("threshHold", &LaserStick::threshHold)
        .Field("onMove", &LaserStick::onMove)
        .State("CurrentState", &LaserStick::CurrentState)
        .Operation("SetBlock", &LaserStick::SetBlock);
}

void LaserStick::SetBlock(bool block) {
    // Going neutral also zeroes the direction, so a stick blocked in mid-drag raises zero rather
    // than its last direction.
    SetState(JoyStickStates::Neutral);
    blocked_ = block;
}

void LaserStick::OnUpdate() {
    if (inDrag_) {
        onMove.Raise(direction_);
    }
}

void LaserStick::OnDrag(const PointerEvent& event) {
    if (blocked_) {
        return;
    }
    const Vec2 push = Camera::Main()->ScreenToWorld(event.position) - center->Position();
    // The longer axis wins, and a tie goes to the vertical one: with a threshold of 0.5, a push of
    // (0.3, -0.8) gives Down.
    if (push.Length() < threshHold) {
        SetState(JoyStickStates::Neutral);
    } else if (Abs(push.x) > Abs(push.y)) {
        SetState(push.x > 0 ? JoyStickStates::Right : JoyStickStates::Left);
    } else {
        SetState(push.y > 0 ? JoyStickStates::Top : JoyStickStates::Down);
    }
}

void LaserStick::OnEndDrag(const PointerEvent&) {
    inDrag_ = false;
    SetState(JoyStickStates::Neutral);
    // The frame updates have ceased by now, so this last event is what tells listeners to stop.
    onMove.Raise(direction_);
}

void LaserStick::SetState(JoyStickStates state) {
    // In the order of the states.
    const std::pair<SceneObject&, Vec2> poses[] = {{*neutralPos, {0, 0}},
                                                   {*leftPos, {-1, 0}},
                                                   {*rightPos, {1, 0}},
                                                   {*topPos, {0, 1}},
                                                   {*downPos, {0, -1}}};
    // The enum's value is the index, so the table and `JoyStickStates` must change together.
    const auto& [shown, direction] = poses[static_cast<int>(state)];
    for (const auto& pose : poses) {
        pose.first.SetActive(&pose.first == &shown);
    }
    CurrentState = state;
    direction_ = direction;
}

} // namespace wenla
